// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace velmora::testing {

// The bytes held through operator new by this test program: now, and at most since the
// last resetPeak().
std::size_t bytesHeld();
std::size_t peakBytesHeld();
void resetPeak();

} // namespace velmora::testing
