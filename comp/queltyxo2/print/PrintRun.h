#pragma once

#include <string_view>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Services.h"

namespace torvelrules_46_0 {
class IMetaDatenartVZApp;
}

namespace quelt::yxo2 {

/// What one print of a request works with. Everything is borrowed.
struct PrintRun {
  iface::IRequest& request;
  iface::IPrintEngine& engine;
  const iface::PrintSupport& printSupport;
  const iface::ProcessingProperties& properties;
  const rules::IMetaDatenartVZApp& datenart;
  bool onlyFirstBlock = false;
  /// Passed on to the engine.
  bool engineFlag = false;
};

/// Registers the module's five classes under the names by which a template asks for them.
void registerPrintClasses(print2::ObjectFactory& factory);

/// Prints the request with the host's template or, without one, with `builtInTemplate`.
ResultCode printRequest(iface::IHostContext& host, const PrintRun& run, const iface::CompressedFile& builtInTemplate);

namespace PrintUtils {

/// Has the engine create one PDF for each block, and stops at the first that fails; the earlier PDFs stay. An
/// exception from the engine becomes `kUnknownFailure`; one from renumbering a block passes through.
ResultCode printNutzdaten(const PrintRun& run, const print2::ObjectFactory& factory, std::string_view templateText);

}  // namespace PrintUtils
}  // namespace quelt::yxo2
