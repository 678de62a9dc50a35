// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigLoad.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {

// The program waits before its windows and again at its end: neither may throw.
TEST(FontConfigLoad, WaitsAsOftenAsAskedAndOnceMoreAtItsEnd) {
    EXPECT_NO_THROW({
        FontConfigLoad load;
        load.wait();
        load.wait();
    });
    // What the load made stays for the fonts a program draws; Qt frees it at its end, and so
    // does the test, so that a leak of the load's own shows.
    FcFini();
}

} // namespace
