// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TradeDialog.h"

// The Buy Gecko dialog: copies the money and the buy value when it loads, and buys the
// typed quantity at that buy value.
extern const TradeForm frmBgecko;
