#pragma once

namespace velmora::AppInfo {

inline constexpr const char* kTitle = "Velmora Trial Version 1.0";
inline constexpr int kMajor = 0;
inline constexpr int kMinor = 1;
inline constexpr int kRevision = 1;

} // namespace velmora::AppInfo
