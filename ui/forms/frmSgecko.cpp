// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSgecko.h"

#include "SellGecko.h"

using velmora::Field;

// clang-format off
constexpr TradeCopy kCopies[] = {
    {"label12", "Money:",                      {120, 120, 1215, 255},  "lblMoney",
     {840, 120, 975, 255},   Field::Money,     "Money",            CopyLook::OverGradientRight},
    {"Label1",  "Gecko:",                      {1920, 120, 735, 255},  "lblGecko",
     {2520, 120, 615, 255},  Field::Stock,     "Gecko",            CopyLook::OverGradient},
    {"Label2",  "Gecko sell value (per 10) :", {120, 480, 2055, 255},  "lblGeckovalue",
     {2040, 480, 1095, 255}, Field::SellValue, "Gecko sell value (per 10)", CopyLook::PriceInSystemText},
};

// The extern declaration in the included header gives this constant external linkage; constexpr
// alone would keep it private to this source file. kCopies has to be defined first because the
// initialiser refers to it. The trade itself is the last entry, velmora::SellGecko, so the form is
// described by data alone.
constexpr TradeForm frmSgecko{"frmSgecko", "Sell Gecko...", {3705, 2250, 3210, 1620}, kCopies,
    "Label3", "How much gecko to sell :", {120, 840, 2535, 255}, {2040, 840, 1095, 285},
    "&Sell", {120, 1200, 1335, 375}, {1560, 1200, 1575, 375}, velmora::SellGecko};
// clang-format on
