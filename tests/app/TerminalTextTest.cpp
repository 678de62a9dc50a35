// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* text;
    const char* safe;
};

// Where a hex digit follows a hex escape the literal is split, as "\x9b2J" would read the 2 into
// the escape.
const Case kCases[] = {
    {"PlainText", "savegame --x=1", "savegame --x=1"},
    {"Escape", "\x1b[31mred", "\\x1B[31mred"},
    {"BellTabNewLineDelete", "a\a\t\n\x7f", "a\\x07\\x09\\x0A\\x7F"},
    {"C1ControlIntroducer",
     "\xc2\x9b"
     "2J",
     "\\u009B2J"},
    {"RightToLeftOverride",
     "exe.\xe2\x80\xae"
     "txt",
     "exe.\\u202Etxt"},
    {"IsolateAndMark", "\xe2\x81\xa6x\xe2\x80\x8f", "\\u2066x\\u200F"},
    {"LettersOfOtherScripts", "\xc3\xa9\xd8\xb3\xe6\x97\xa5\xf0\x9f\xa6\x8e",
     "\xc3\xa9\xd8\xb3\xe6\x97\xa5\xf0\x9f\xa6\x8e"},
    {"ARawC1ByteIsNoUtf8",
     "\x9b"
     "2J",
     "\\x9B2J"},
    {"OverlongAndCutSequences", "\xc0\x9b\xe2\x80", "\\xC0\\x9B\\xE2\\x80"},
    {"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
};

class TerminalTextTest : public testing::TestWithParam<Case> {};

TEST_P(TerminalTextTest, EscapesWhatCouldDriveOrReorderATerminal) {
    EXPECT_EQ(terminalSafe(GetParam().text), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(Texts, TerminalTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

} // namespace
