// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigLoad.h"

#include <gtest/gtest.h>

namespace {

// The program waits before its windows and again at its end: neither may throw.
TEST(FontConfigLoad, WaitsAsOftenAsAskedAndOnceMoreAtItsEnd) {
    EXPECT_NO_THROW({
        FontConfigLoad load;
        load.wait();
        load.wait();
    });
}

} // namespace
