/*
 * Turns the program's arguments into an Invocation with the help of CLI11. Each command becomes a
 * subcommand whose options write straight into a command object, and its callback copies that
 * object into the invocation at the end of the parse. Help is written to the console and gives no
 * invocation; other parse errors become a CommandError with a hint at the right help page.
 */
#include "host/cli/CommandLine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/cli/LogLevels.h"
#include "util/Conversions.h"

namespace quelt::host::cli {
namespace {

void addCountOption(CLI::App& app, const std::string& name, std::optional<std::int32_t>& count,
                    const std::string& description) {
  // Read as text, since CLI11 takes a leading zero for octal.
  const auto store = [&count, name](const std::string& text) {
    count = util::tryParseInt(text);
    // Both text without a number and a number below 0 end the parse here, so what was stored above
    // goes unused.
    if (!count || *count < 0) throw CLI::ValidationError(name, "'" + text + "' is no whole number from 0 on");
  };
  // The callback runs during the parse, after this function has returned, so count must be a field
  // that lives on; the name is copied.
  app.add_option_function<std::string>(name, store, description)->type_name("N");
}

void addOptions(CLI::App& app, CheckCommand& command) {
  app.add_option("FILE", command.file, "The transfer document; - reads the standard input")->required()->type_name("");
  app.add_option("--maker-id", command.request.makerId, "The software maker's number, which Kz09 must repeat")
      ->required()
      ->type_name("ID");
  app.add_option("--data-type", command.request.dataTypeName, "UStVA (the default) or UStVADueTVQ")->type_name("NAME");
  app.add_flag("--test-case", command.request.testCase, "The document is no real case");
  app.add_option("--test-date", command.testDate, "What the rules take as now; for test cases only")
      ->type_name("yyyyMMddHHmmss");
  addCountOption(app, "--max-errors", command.maxErrors, "List at most N errors (default: 20)");
  addCountOption(app, "--max-hints", command.maxHints, "List at most N hints (default: 20)");
}

void addOptions(CLI::App& app, PrintCommand& command) {
  addOptions(app, command.check);
  app.add_option("--output", command.check.request.pdfFileName,
                 "The PDF; with several blocks, each one's ticket replaces %t or goes before the extension")
      ->required()
      ->type_name("FILE.pdf");
  // Emptying the description keeps CLI11 from adding the validator's text to the help; the file
  // must still exist.
  app.add_option("--template", command.templateFile, "A print template in place of the module's own")
      ->check(CLI::ExistingFile.description(""))
      ->type_name("FILE");
}

void addOptions(CLI::App& app, SchemaCommand& command) {
  app.add_option("NAME", command.name, "The schema to write")->type_name("");
}

void addOptions(CLI::App& app, ListsCommand& command) {
  app.add_option("FIELD", command.field, "The path of one field (default: all)")->type_name("");
}

void addOptions(CLI::App& /*app*/, InfoCommand& /*command*/) {}

/// They may stand before the command or after it.
void addCommonOptions(CLI::App& app, Invocation& invocation) {
  app.add_option("--module", invocation.modulePath, "The module to load (default: beside the program)")
      ->type_name("PATH");
  const auto storeLevel = [&invocation](const std::string& name) {
    const auto* found = std::ranges::find(kLogLevelNames, name);
    if (found == kLogLevelNames.end()) throw CLI::ValidationError("--log-level", "there is no level '" + name + "'");
    // The position in the list serves as the level's number, so "warning", at index 3, gives level
    // 3.
    invocation.logLevel = static_cast<iface::LogLevel>(found - kLogLevelNames.begin());
  };
  app.add_option_function<std::string>("--log-level", storeLevel, "trace, debug, info, warning (the default) or error")
      ->type_name("LEVEL");
}

template <class SomeCommand>
void addCommand(CLI::App& app, Invocation& invocation, const std::string& name, const std::string& description) {
  CLI::App& subcommand = *app.add_subcommand(name, description)->group("Commands");
  // The options refer to this object's fields and fill them during the parse, when this function
  // has long returned. The callback's share in it keeps it alive as long as the subcommand.
  const auto command = std::make_shared<SomeCommand>();
  addOptions(subcommand, *command);
  addCommonOptions(subcommand, invocation);
  subcommand.callback([&invocation, command] { invocation.command = *command; });
}

std::string describeWrongUsage(const CLI::App& app, const CLI::ParseError& error) {
  // A mistyped word comes first: what CLI11 misses is mostly the word that was meant.
  const std::vector<std::string> unknown = app.remaining(true);
  // Only the subcommands met in the parse, so the list is empty when no command was given.
  const std::vector<CLI::App*> commands = app.get_subcommands();
  std::string problem = error.what();
  if (!unknown.empty()) {
    problem = "unexpected argument '" + unknown.front() + "'";
  } else if (commands.empty() && error.get_name() == "RequiredError") {
    // The app itself requires nothing but a command, so a RequiredError without one can only mean
    // that.
    problem = "a command is required";
  }
  // After a wrong 'check' the hint reads 'quelt-host check --help', and without a command
  // 'quelt-host --help'.
  return problem + "; run 'quelt-host " + (commands.empty() ? "" : commands.front()->get_name() + " ") +
         "--help' for the usage";
}

}  // namespace

std::optional<Invocation> parseCommandLine(int argc, const char* const* argv, Console& console) {
  Invocation invocation;
  CLI::App app("Checks and prints German VAT advance returns for 2023 with the UStVA module.", "quelt-host");
  app.footer("Exit status: 0 no findings or hints only, 1 errors found, 2 anything else.");
  app.get_formatter()->label("SUBCOMMAND", "COMMAND");
  addCommonOptions(app, invocation);
  addCommand<CheckCommand>(app, invocation, "check", "Check a transfer document and write the result document");
  addCommand<PrintCommand>(app, invocation, "print",
                           "The same, and unless errors are found, print each block as a PDF");
  addCommand<SchemaCommand>(app, invocation, "schema", "List the schemas' names, or write one schema");
  addCommand<ListsCommand>(app, invocation, "lists", "Write the values that open enumerations offer");
  addCommand<InfoCommand>(app, invocation, "info", "Show the module's versions, services and processing properties");
  // Without this, a bare call would return the variant's first alternative, an empty CheckCommand.
  app.require_subcommand(1);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is a ParseError too, so its handler comes first. The text is that of the chosen
    // subcommand, if there is one.
    console.write(app.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw CommandError(describeWrongUsage(app, error));
  }
  return invocation;
}

}  // namespace quelt::host::cli
