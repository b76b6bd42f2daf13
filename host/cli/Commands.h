#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "host/cli/Console.h"
#include "host/services/ControlData.h"
#include "host/services/Module.h"
#include "host/services/Settings.h"

// What the program can be asked to do. Each command is its arguments and a `run`.

namespace quelt::host::cli {

enum class ExitStatus { kSuccess = 0, kErrorsFound = 1, kFailure = 2 };

/// Ends a command; the message tells the user what went wrong and what to do.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What every command runs with.
struct Environment {
  const Module& module;
  Console& console;
  /// As far as the options of all commands decide them.
  Settings settings;
};

struct CheckCommand {
  /// "-" for the standard input.
  std::string file;
  RequestOptions request;
  std::string testDate;
  std::optional<std::int32_t> maxErrors;
  std::optional<std::int32_t> maxHints;
};

struct PrintCommand {
  CheckCommand check;
  /// Empty for the module's own template.
  std::string templateFile;
};

struct SchemaCommand {
  /// Empty for the list of names.
  std::string name;
};

struct ListsCommand {
  /// Empty for all fields.
  std::string field;
};

struct InfoCommand {};

using Command = std::variant<CheckCommand, PrintCommand, SchemaCommand, ListsCommand, InfoCommand>;

ExitStatus run(const CheckCommand& command, const Environment& environment);
ExitStatus run(const PrintCommand& command, const Environment& environment);
ExitStatus run(const SchemaCommand& command, const Environment& environment);
ExitStatus run(const ListsCommand& command, const Environment& environment);
ExitStatus run(const InfoCommand& command, const Environment& environment);

}  // namespace quelt::host::cli
