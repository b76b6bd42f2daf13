/*
 * Runs the exports that every form needs, in a fixed order, after checking that the state offers a
 * data-set service, print data and global variables. A missing one ends the run with a
 * `PrintException` before anything is exported. Signed flag and operating mode go into the global
 * variables, most other results into `exports`.
 */
#include "comp/queltyxo2/print/fixations/BaseFixation2.h"

#include "host/api/print/PrintException.h"

namespace quelt::print2::businesslogic {

void BaseFixation2::fixate(FormatState& state, const std::vector<std::string>& /*exportNames*/,
                           const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
  const DataSetServiceQueltDataImpl* service = getDataSetService(state);
  // `fail` never returns, so the pointer can be dereferenced below without a further check.
  if (service == nullptr) fail("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __LINE__);
  const iface::IPrintDaten* printDaten = service->getPrintDaten();
  if (printDaten == nullptr) {
    fail(
        "Keine Steuerfalldaten vorhanden. Besteht eine QueltData Anbindung? Klasse nicht funktionsfaehig - "
        "BaseFixation wird abgebrochen",
        __LINE__);
  }
  FormatStateVariables* globals = getVariables(state, Scope::kGlobal);
  if (globals == nullptr) fail("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __LINE__);
  const iface::IControlData& printContext = printDaten->getPrintContext();

  exportSignedFlag(*globals, printDaten);
  exportTestCaseFlag(printContext, exports);
  exportOperatingMode(state, *globals);
  exportProgramVersion(printContext, *globals, exports);
  exportHashCode(printContext.getHashCode(), exports);
  exportTransmissionTime(printDaten, exports);
  // The same export runs over two lists of the template, which differ only in whether a field is
  // optional.
  exportFieldVariables(state, parameters, exports, "feldvariablen.feldids", /*optional=*/false);
  exportFieldVariables(state, parameters, exports, "feldvariablen.feldids.optional", /*optional=*/true);
  exportDebugVariables(state, exports, "QueltPrintDebugVariable");
  exportPrintMode(getPrintMode(*globals), exports);
  exports.setStringVariable("export.ist_erste_seite_druck", printContext.isFirstPagePrint() ? "1" : "0");
  exports.setStringVariable("export.meta.copyright", "");
}

void BaseFixation2::fail(const std::string& message, int line) {
  throw PrintException(message, "comp/queltyxo2/print/fixations/BaseFixation2", line);
}

PrintMode BaseFixation2::getPrintMode(const FormatStateVariables& globals) {
  const std::optional<std::int32_t> number = globals.getIntVariable(getQUELTPRINT2_CONTEXT_PRINT_MODE());
  // The number is cast unchecked. One that matches no enumerator travels on to `exportPrintMode`,
  // which reports it as "UNGUELTIG", while a missing one becomes `kUnknown`.
  return number ? static_cast<PrintMode>(*number) : PrintMode::kUnknown;
}

}  // namespace quelt::print2::businesslogic
