// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velmora {

class RuntimeError;

// "Unexpected error. Error address N : description"
std::string errorMessage(const RuntimeError& error);

// The report of a failed trade, shown by both trade dialogs.
std::string tradeErrorMessage(const RuntimeError& error);

} // namespace velmora
