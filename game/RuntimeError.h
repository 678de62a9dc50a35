// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {

// The one failure of the game: a conversion, 16-bit arithmetic or a file step.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(std::int32_t number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    std::int32_t number() const { return number_; }
    std::string description() const { return what(); }

private:
    std::int32_t number_;
};

inline constexpr std::int32_t kOverflowError = 6;
inline constexpr std::int32_t kTypeMismatchError = 13;
inline constexpr std::int32_t kInternalError = 51;
inline constexpr std::int32_t kDiskFullError = 61;
inline constexpr std::int32_t kPermissionDeniedError = 70;
inline constexpr std::int32_t kPathFileAccessError = 75;
inline constexpr std::int32_t kPathNotFoundError = 76;

} // namespace velmora
