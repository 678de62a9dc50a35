// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmBgecko.h"

#include "BuyGecko.h"

using velmora::Field;

// clang-format off
constexpr TradeCopy kCopies[] = {
    {"Label1", "Money:",      {120, 120, 1095, 255}, "lblMoney",     {720, 120, 1815, 255},
     Field::Money,    "Money",      CopyLook::OverGradientRight},
    {"Label3", "Gecko Cost:", {120, 360, 1695, 255}, "lblGeckocost", {1560, 360, 975, 255},
     Field::BuyValue, "Gecko Cost", CopyLook::PriceInBlack},
};

// The values follow the member order of TradeForm. The extern declaration in the included header
// gives this constant external linkage; a constexpr alone would be local to this file, and the
// main window could not link to it.
constexpr TradeForm frmBgecko{"frmBgecko", "Buy Gecko...", {4380, 2250, 2595, 1500}, kCopies,
    "Label2", "How much gecko..", {120, 720, 1455, 255}, {1560, 705, 975, 270},
    "&Buy", {120, 1080, 1215, 375}, {1440, 1080, 1095, 375}, velmora::BuyGecko};
// clang-format on
