// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformChoice.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* qpaPlatform;
    const char* waylandDisplay;
    const char* display;
    const char* platform;
};

const Case kCases[] = {
    {"NoDisplayAtAll", nullptr, nullptr, nullptr, ""},
    {"X11Only", nullptr, nullptr, ":0", ""},
    {"WaylandOnlyHasNoX11ToAskFor", nullptr, "wayland-0", nullptr, ""},
    {"WaylandWithX11AsksForX11", nullptr, "wayland-0", ":0", "xcb"},
    {"EmptyPlatformCountsAsUnset", "", "wayland-0", ":0", "xcb"},
    {"PlayerChoseWayland", "wayland", "wayland-0", ":0", ""},
    {"PlayerChoseOffscreen", "offscreen", "wayland-0", ":0", ""},
    {"PlayerChoseXcbAnyway", "xcb", "wayland-0", ":0", ""},
    {"EmptyWaylandDisplay", nullptr, "", ":0", ""},
    {"EmptyX11Display", nullptr, "wayland-0", "", ""},
};

class PlatformChoiceTest : public testing::TestWithParam<Case> {};

TEST_P(PlatformChoiceTest, AsksForX11OnlyWhenWaylandAlsoOffersItAndThePlayerChoseNothing) {
    const Case& c = GetParam();
    const PlatformChoice choice = choosePlatform(c.qpaPlatform, c.waylandDisplay, c.display);
    EXPECT_EQ(choice.platform, c.platform);
    if (choice.platform.empty()) {
        EXPECT_EQ(choice.reason, "");
    } else {
        // One line that says why and how to undo it.
        EXPECT_NE(choice.reason.find("Wayland"), std::string::npos) << choice.reason;
        EXPECT_NE(choice.reason.find("QT_QPA_PLATFORM=wayland"), std::string::npos)
            << choice.reason;
        EXPECT_EQ(choice.reason.find('\n'), std::string::npos) << choice.reason;
    }
}

INSTANTIATE_TEST_SUITE_P(Environments, PlatformChoiceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

} // namespace
