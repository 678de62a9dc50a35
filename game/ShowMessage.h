// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace velmora {

// Shows one text in a modal box and returns once the player has closed it.
using ShowMessage = std::function<void(const std::string& text)>;

} // namespace velmora
