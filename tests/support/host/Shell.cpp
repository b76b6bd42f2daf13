#include "tests/support/host/Shell.h"

#include <cstdlib>

#include <sys/wait.h>

#include "host/services/Files.h"
#include "tests/support/host/TemporaryFolder.h"
#include "util/Strings.h"

namespace quelt::test {

ShellResult runShell(const std::string& command, std::string_view input) {
  const TemporaryFolder folder;
  const std::string redirected = "(" + command + ") <" + shellWord(folder.write("in", input)) + " >" +
                                 shellWord(folder / "out") + " 2>" + shellWord(folder / "err") + "; exit $?";
  const int status = std::system(redirected.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, host::readFile(folder / "out"), host::readFile(folder / "err")};
}

std::string shellWord(std::string_view text) { return "'" + util::replaceAll(text, "'", R"('\'')") + "'"; }

}  // namespace quelt::test
