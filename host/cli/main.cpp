/*
 * Parses the command line, loads the module and runs the chosen command on it. runProgram owns the
 * console for the whole run and turns what execute throws into one message and a failure status.
 * Without an invocation it loads nothing and ends with success. Inside execute, std::visit picks
 * the overload of run that fits the type of the parsed command.
 */
#include <csignal>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "host/cli/CommandLine.h"
#include "host/services/Logger.h"
#include "util/FileSystem.h"

namespace quelt::host::cli {
namespace {

std::filesystem::path findOwnModule() {
  const std::filesystem::path folder = util::executablePath().parentPath().string();
  const std::filesystem::path beside = folder / QUELT_MODULE_NAME;
  const std::filesystem::path installed = folder / QUELT_INSTALLED_MODULE_FOLDER / QUELT_MODULE_NAME;
  std::error_code ignored;
  // The installed path is taken if it alone exists. If neither exists the answer is the path
  // beside the executable, so a failed load names that one. A lookup that fails counts as not
  // existing instead of throwing.
  return !exists(beside, ignored) && exists(installed, ignored) ? installed : beside;
}

Module loadModule(const std::string& path) {
  try {
    return Module(path.empty() ? findOwnModule() : std::filesystem::path(path));
  } catch (const ModuleError& error) {
    throw CommandError(std::string("cannot load the module: ") + error.what() +
                       "; name the path of " QUELT_MODULE_NAME " with --module");
  }
}

ExitStatus execute(const Invocation& invocation, Console& console) {
  // Declared before the module, so it is destroyed after it, and messages reach the console during
  // loading and unloading too.
  const LogScope logScope(invocation.logLevel, std::bind_front(&Console::log, &console));
  const Module module = loadModule(invocation.modulePath);
  Environment environment{.module = module, .console = console};
  environment.settings.set(iface::settings::kDetailedLog, invocation.logLevel <= iface::LogLevel::kDebug);

  // What the module throws must be caught while it is loaded.
  try {
    return std::visit([&](const auto& command) { return run(command, environment); }, invocation.command);
  } catch (const CommandError&) {
    // Passed on as it is, so that its message does not get the prefix of a module failure.
    throw;
  } catch (const std::exception& error) {
    throw CommandError(std::string("the module failed: ") + error.what());
  } catch (...) {
    throw CommandError("the module failed with an unknown exception");
  }
}

ExitStatus runProgram(int argc, const char* const* argv) {
  Console console;
  try {
    const std::optional<Invocation> invocation = parseCommandLine(argc, argv, console);
    const ExitStatus status = invocation ? execute(*invocation, console) : ExitStatus::kSuccess;
    // Lost output outweighs the command's own status, so a command that succeeded still ends with
    // failure.
    return console.outputFailed() ? ExitStatus::kFailure : status;
  } catch (const std::exception& error) {
    console.say(error.what());
    return ExitStatus::kFailure;
  }
}

}  // namespace
}  // namespace quelt::host::cli

int main(int argc, char** argv) {
  // A closed pipe or a limit on file sizes is output that cannot be written, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  return static_cast<int>(quelt::host::cli::runProgram(argc, argv));
}
