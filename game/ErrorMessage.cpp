// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorMessage.h"

#include "NumericText.h"
#include "RuntimeError.h"

namespace velmora {

// Builds the error reports; tradeErrorMessage appends its hint to errorMessage's text, so both
// keep the same wording.
std::string errorMessage(const RuntimeError& error) {
    return "Unexpected error. Error address " + NumberToText(error.number()) + " : " +
           error.description();
}

std::string tradeErrorMessage(const RuntimeError& error) {
    return errorMessage(error) + ". Please insert number 1-99 only";
}

} // namespace velmora
