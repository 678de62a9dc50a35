// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TradeDialog.h"

// The Sell Gecko dialog: copies the money, the stock and the sell value when it loads, and
// sells the typed quantity at that sell value.
extern const TradeForm frmSgecko;
