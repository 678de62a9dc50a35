// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformChoice.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Tests how the platform is settled, with the environment handed in as plain strings so that no
// real variable is touched. choosePlatform decides whether to ask for X11 where Wayland is offered
// too, and platformFailure decides whether the start must stop with a line of text. Both run from
// tables in which a null pointer means an unset variable; the last test asks the Qt installation
// itself for its plugins.
struct Case {
    const char* name;
    const char* qpaPlatform;
    const char* waylandDisplay;
    const char* display;
    const char* platform;
};

// Only the rows with no platform set and both displays non-empty expect "xcb". Take one of these
// conditions away and the expected platform is empty, which means no request.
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
    // An empty platform is no request, so a reason beside it would announce a change that is not
    // made.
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

namespace {

struct FailureCase {
    const char* name;
    const char* qpaPlatform;
    const char* waylandDisplay;
    const char* display;
    const char* line; // nullptr: the start goes on
};

// A fixed list in place of the machine's own plugins, so that the rows give the same result
// anywhere.
const std::vector<std::string> kInstalled = {"linuxfb", "offscreen", "xcb"};
// Opens with the quote that closes the refused name, so the row for xc expects: no platform plugin
// "xc" (it has linuxfb, offscreen, xcb), and then the advice.
const char* const kNoPlugin = "\" (it has linuxfb, offscreen, xcb); the game needs X11 or "
                              "XWayland: QT_QPA_PLATFORM=xcb";

// A list passes when one entry is installed, so wayland;xcb gives no line though wayland is
// missing. Options after a colon do not count in the lookup, but a refused value is quoted whole,
// as in wayland;bogus:x=1.
const FailureCase kFailureCases[] = {
    {"X11", nullptr, nullptr, ":0", nullptr},
    {"NoDisplayIsTheDisplayChecksToSay", nullptr, nullptr, nullptr, nullptr},
    {"WaylandWithoutX", nullptr, "wayland-0", nullptr,
     "velmora: the game needs X11 or XWayland, and this Wayland session has no X display "
     "(DISPLAY is not set)"},
    {"WaylandWithAnEmptyDisplay", nullptr, "wayland-0", "",
     "velmora: the game needs X11 or XWayland, and this Wayland session has no X display "
     "(DISPLAY is not set)"},
    {"AnInstalledPlugin", "xcb", nullptr, ":0", nullptr},
    {"PluginNamesAreCaseBlind", "XCB", nullptr, ":0", nullptr},
    {"APluginWithOptions", "xcb:nograb", nullptr, ":0", nullptr},
    {"OneInstalledInAList", "wayland;xcb", "wayland-0", ":0", nullptr},
    {"MissingWayland", "wayland", "wayland-0", ":0",
     "velmora: Qt has no platform plugin \"wayland"},
    {"Unknown", "bogus", nullptr, ":0", "velmora: Qt has no platform plugin \"bogus"},
    {"NoneOfAList", "wayland;bogus:x=1", nullptr, ":0",
     "velmora: Qt has no platform plugin \"wayland;bogus:x=1"},
    {"APrefixOfAPluginIsNoPlugin", "xc", nullptr, ":0", "velmora: Qt has no platform plugin \"xc"},
    {"ControlsInTheNameAreEscaped", "\x1b[2J", nullptr, ":0",
     "velmora: Qt has no platform plugin \"\\x1B[2J"},
};

class PlatformFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(PlatformFailureTest, StopsWithOneLineWhenNoUsablePlatformIsThere) {
    const FailureCase& c = GetParam();
    const std::optional<std::string> line =
        platformFailure(c.qpaPlatform, c.waylandDisplay, c.display, kInstalled);
    if (!c.line) {
        EXPECT_EQ(line, std::nullopt);
        return;
    }
    // Ends the test when there is no line, as reading an empty optional below would be undefined.
    ASSERT_TRUE(line.has_value());
    // Rows about a missing plugin hold just the start of the line and get the shared ending here;
    // the Wayland session rows are already complete.
    const std::string expected =
        std::string(c.line) +
        (std::string(c.line).find("no platform plugin") == std::string::npos ? "" : kNoPlugin);
    EXPECT_EQ(*line, expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, PlatformFailureTest, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& row) {
                             return row.param.name;
                         });

// Asks the real Qt, so its xcb and offscreen plugins have to be installed where this runs.
TEST(InstalledPlatforms, FindsQtsOwnX11Plugin) {
    const std::vector<std::string> keys = installedPlatforms();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "xcb"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "offscreen"), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "bogus"), keys.end());
}

} // namespace
