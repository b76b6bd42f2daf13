#pragma once

#include <string>
#include <string_view>

namespace quelt::test {

struct ShellResult {
  /// 128 and more for a command that a signal has ended.
  int status = 0;
  std::string out;
  std::string err;
};

ShellResult runShell(const std::string& command, std::string_view input = {});

/// The text as one word of a command.
std::string shellWord(std::string_view text);

}  // namespace quelt::test
