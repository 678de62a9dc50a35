#pragma once

#include <string>

namespace velmora {

class RuntimeError;

// "Unexpected error. Error address N : description"
std::string ErrorMessage(const RuntimeError& error);

// The report of a failed trade, shown by both trade dialogs.
std::string TradeErrorMessage(const RuntimeError& error);

} // namespace velmora
