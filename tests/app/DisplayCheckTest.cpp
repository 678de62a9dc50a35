// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <gtest/gtest.h>

namespace {

// Checks two answers about the start-up environment: whether Qt will open an X11 display, and the
// line that reports a display that is unset or cannot be opened. Each Case row gives the platform
// setting and the Wayland display, null for unset, with the expected answer.
struct Case {
    const char* name;
    const char* qpaPlatform;
    const char* waylandDisplay;
    bool x11;
};

// The platform name ends at the colon: xcb:nograb still means X11, while xcbfoo is another name. A
// platform that is set outweighs the Wayland display, as in AskedForXcb.
const Case kCases[] = {
    {"NothingSet", nullptr, nullptr, true},
    {"AskedForXcb", "xcb", "wayland-0", true},
    {"XcbWithAnOption", "xcb:nograb", nullptr, true},
    {"EmptyPlatformCountsAsUnset", "", nullptr, true},
    {"WaylandLeftToQt", nullptr, "wayland-0", false},
    {"EmptyWaylandDisplayCountsAsUnset", nullptr, "", true},
    {"Offscreen", "offscreen", nullptr, false},
    {"Wayland", "wayland", nullptr, false},
    {"APlatformWhoseNameStartsLikeXcb", "xcbfoo", nullptr, false},
};

class DisplayCheckTest : public testing::TestWithParam<Case> {};

TEST_P(DisplayCheckTest, ChecksTheX11DisplayOnlyWhenQtWillOpenOne) {
    const Case& c = GetParam();
    EXPECT_EQ(usesX11(c.qpaPlatform, c.waylandDisplay), c.x11);
}

INSTANTIATE_TEST_SUITE_P(Environments, DisplayCheckTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

TEST(DisplayFailure, NamesTheDisplayOrItsAbsenceOnOneLine) {
    EXPECT_EQ(x11DisplayFailure(nullptr), "velmora: no X display to open: DISPLAY is not set");
    EXPECT_EQ(x11DisplayFailure(""), "velmora: no X display to open: DISPLAY is not set");
    EXPECT_EQ(x11DisplayFailure("unix:/nonexistent/velmora"),
              "velmora: cannot open the X display \"unix:/nonexistent/velmora\"");
}

} // namespace
