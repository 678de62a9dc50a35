// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainState.h"

// Where the game's words meet the main window's controls: the object name of the control
// that shows each field and each switch.
namespace MainControls {

struct FieldControl {
    velmora::Field field;
    const char* name;
};
struct SwitchControl {
    velmora::Switch commandSwitch;
    const char* name;
};

inline constexpr FieldControl kFields[] = {
    {velmora::Field::Money, "lblMoney"},      {velmora::Field::Stock, "lblGeckov"},
    {velmora::Field::Outgoing, "lblGecko"},   {velmora::Field::BuyValue, "lblBvalue"},
    {velmora::Field::SellValue, "lblSvalue"}, {velmora::Field::Profit, "lblProfit"},
    {velmora::Field::Corporation, "Label14"}, {velmora::Field::Boss, "Label15"},
    {velmora::Field::Email, "Label16"},       {velmora::Field::BusinessStart, "Label19"},
};
inline constexpr SwitchControl kSwitches[] = {
    {velmora::Switch::BuyButton, "cmdBgecko"},   {velmora::Switch::BuyMenuItem, "buygeckomenu"},
    {velmora::Switch::SellButton, "cmdSgecko"},  {velmora::Switch::SellMenuItem, "sellgeckomenu"},
    {velmora::Switch::EndTurnButton, "endturn"}, {velmora::Switch::EndTurnMenuItem, "endturnmenu"},
};

constexpr const char* controlName(velmora::Field field) {
    for (const FieldControl& control : kFields)
        if (control.field == field)
            return control.name;
    return nullptr;
}
constexpr const char* controlName(velmora::Switch commandSwitch) {
    for (const SwitchControl& control : kSwitches)
        if (control.commandSwitch == commandSwitch)
            return control.name;
    return nullptr;
}

// A field or switch added to the game without its control here stops the build.
constexpr bool everyFieldAndSwitchHasAControl() {
    for (velmora::Field field : velmora::kAllFields)
        if (!controlName(field))
            return false;
    for (velmora::Switch commandSwitch : velmora::kAllSwitches)
        if (!controlName(commandSwitch))
            return false;
    return true;
}
static_assert(everyFieldAndSwitchHasAControl(),
              "a field or switch has no control in kFields or kSwitches");

} // namespace MainControls
