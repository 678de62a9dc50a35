#include "ErrorMessage.h"

#include "NumericText.h"
#include "RuntimeError.h"

namespace velmora {

std::string ErrorMessage(const RuntimeError& error) {
    return "Unexpected error. Error address " + NumberToText(error.number()) + " : " +
           error.description();
}

std::string TradeErrorMessage(const RuntimeError& error) {
    return ErrorMessage(error) + ". Please insert number 1-99 only";
}

} // namespace velmora
