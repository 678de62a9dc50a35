// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora::AppInfo {

inline constexpr const char* kTitle = "Velmora Trial Version 1.0";
inline constexpr int kMajor = 0;
inline constexpr int kMinor = 1;
inline constexpr int kRevision = 1;
// The day this version was released; the build writes it into the desktop metadata.
inline constexpr const char* kReleaseDate = "2026-12-22";

} // namespace velmora::AppInfo
