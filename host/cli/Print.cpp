#include "host/cli/Check.h"
#include "host/print/PrintEngine.h"

namespace quelt::host::cli {
namespace {

/// A print tells a test case by its Testmerker alone, and any but zeros will do.
constexpr const char* kTestIndicator = "999999999";

}  // namespace

ExitStatus run(const PrintCommand& command, const Environment& environment) {
  const std::string document = readDocument(command.check);
  Environment printing = environment;
  printing.settings.set(iface::settings::kPrintTemplate, command.templateFile);
  RequestOptions request = command.check.request;
  if (request.testCase) request.testIndicator = kTestIndicator;

  PrintEngine engine;
  return report(createProcessor(command.check, printing).print(document, request, engine), environment.console);
}

}  // namespace quelt::host::cli
