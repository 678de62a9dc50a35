// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace velmora {

class MainState;

// The folder of the running program.
std::filesystem::path programFolder();

// Where the player file lives: "player.vmf" in the given folder.
std::filesystem::path playerFilePath(const std::filesystem::path& folder);

// Writes the money text as one line ended by CR LF, into a new file beside the player file
// that then takes its name: after a failure the earlier file is still whole. Anything but a
// regular file at the path, and a failing step, raise RuntimeError.
void SaveListToFile(const std::filesystem::path& strPrintToFile, const MainState& state);

// Empties the money and then fills it with the file's last non-empty line. A file that
// cannot be opened or read, or that is no regular file, leaves the money empty and
// reports nothing.
void LoadListFromFile(const std::filesystem::path& sourceFile, MainState& state);

} // namespace velmora
