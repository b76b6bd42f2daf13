#pragma once

#include <array>
#include <string_view>

namespace quelt::host::cli {

/// In the order of `iface::LogLevel`.
inline constexpr std::array<std::string_view, 5> kLogLevelNames = {"trace", "debug", "info", "warning", "error"};

}  // namespace quelt::host::cli
