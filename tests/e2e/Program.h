#pragma once

#include <string>
#include <string_view>

#include "tests/support/host/Shell.h"

namespace quelt::test {

/// Runs quelt-host in the repository's root. The shell reads the arguments, so they may redirect.
inline ShellResult runProgram(const std::string& arguments, std::string_view input = {}) {
  return runShell("cd " + shellWord(QUELT_SOURCE_DIR) + " && " + shellWord(QUELT_PROGRAM) + " " + arguments, input);
}

}  // namespace quelt::test
