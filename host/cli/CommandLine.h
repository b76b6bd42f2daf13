#pragma once

#include <optional>
#include <string>

#include "host/cli/Commands.h"

namespace quelt::host::cli {

struct Invocation {
  Command command;
  /// Empty for the module that comes with the program.
  std::string modulePath;
  iface::LogLevel logLevel = iface::LogLevel::kWarning;
};

/// None when help was asked for, which has then been written. Throws CommandError at wrong usage.
std::optional<Invocation> parseCommandLine(int argc, const char* const* argv, Console& console);

}  // namespace quelt::host::cli
