/*
 * Takes a transfer document through a check: the text is read, a processor is set up from the
 * environment and the command's options, and its outcome is written and turned into an exit
 * status. A failure to read ends the command with a CommandError before a processor exists.
 */
#include "host/cli/Check.h"

#include <cstdio>
#include <functional>
#include <system_error>
#include <utility>

#include "host/services/Files.h"

namespace quelt::host::cli {
namespace {

/// What a user can do about a failure, where its meaning does not say so.
std::string_view adviceOn(iface::ResultCode code) {
  switch (code) {
    case iface::ResultCode::kUnreadableXml:
    case iface::ResultCode::kNoDataPart:
      return "pass a transfer document: XML in UTF-8 with Torvel, DatenTeil and Nutzdatenblock, as in "
             "examples/voranmeldung.xml; 'quelt-host schema' names its schemas";
    case iface::ResultCode::kTestDateInRealCase:
      return "add --test-case, or leave out --test-date";
    case iface::ResultCode::kInvalidTestDate:
      return "give --test-date as year, month, day, hour, minute and second, such as 20230410093000";
    default:
      return {};
  }
}

}  // namespace

std::string readDocument(const CheckCommand& command) {
  try {
    return command.file == "-" ? readStream(*stdin) : readFile(command.file);
  } catch (const std::system_error& error) {
    throw CommandError("cannot read '" + command.file + "': " + error.code().message() +
                       "; name the file of a transfer document, or - for the standard input");
  }
}

Processor createProcessor(const CheckCommand& command, const Environment& environment) {
  // A copy, since the options of one command must not change the environment that it was given.
  Settings settings = environment.settings;
  settings.set(iface::settings::kTestDate, command.testDate);
  // A limit that was not given leaves the setting as it was, while 0 is a limit and is set.
  if (command.maxErrors) settings.set(iface::settings::kMaxErrors, *command.maxErrors);
  if (command.maxHints) settings.set(iface::settings::kMaxHints, *command.maxHints);
  // The callback keeps the console's address, so the console must outlive the processor.
  return Processor(environment.module, std::move(settings),
                   std::bind_front(&Console::showProgress, &environment.console));
}

ExitStatus report(const Outcome& outcome, Console& console) {
  console.write(outcome.resultDocument);
  if (!outcome.message.empty()) console.say(outcome.message);
  if (const std::string_view advice = adviceOn(outcome.code); !advice.empty()) console.say(advice);
  console.showResult(outcome.code);

  if (outcome.isAccepted()) return ExitStatus::kSuccess;
  // Status 1 is kept for errors found in the document; any other code that is not accepted gives
  // 2.
  return outcome.code == iface::ResultCode::kErrorsFound ? ExitStatus::kErrorsFound : ExitStatus::kFailure;
}

ExitStatus run(const CheckCommand& command, const Environment& environment) {
  const std::string document = readDocument(command);
  return report(createProcessor(command, environment).check(document, command.request), environment.console);
}

}  // namespace quelt::host::cli
