// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Answers --help and --version on stdout and a wrong argument on stderr, without touching
// the window system. Returns the exit status when the program should stop there, or nothing
// when the game should start.
std::optional<int> answerCommandLine(int argc, char* argv[]);
