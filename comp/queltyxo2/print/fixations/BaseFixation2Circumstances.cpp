/*
 * Exports what is known about the print itself: signed flag, test case, operating mode, program
 * version, hash code, transmission time, debug variables and print mode. The signed flag and the
 * operating mode are written to the global variables, where an existing value wins; the rest goes
 * to the exports of the fixation. Some methods throw when their source is missing, while others
 * log or return and leave their variables unset. The version text and the debug variables depend
 * on globals that must be set before the call.
 */
#include <algorithm>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/print/EngineAccess.h"
#include "comp/queltyxo2/print/PrintVariables.h"
#include "comp/queltyxo2/print/fixations/BaseFixation2.h"
#include "util/Conversions.h"
#include "util/Strings.h"
#include "util/date/QueltDate.h"

namespace quelt::print2::businesslogic {
namespace {

using yxo2::logDebug;
using yxo2::logError;

struct PrintModeTexts {
  PrintMode mode;
  std::string_view name;
  std::string_view hint;
  /// The hint is also logged as an error.
  bool faulty = false;
};

// Searched by `mode`. `kUnknown` has its own entry, so a print mode that was never set is told
// apart from a number that matches no entry.
constexpr PrintModeTexts kPrintModes[] = {
    {.mode = PrintMode::kUnknown, .name = "UNKNOWN", .hint = "Unbekannter Druckmodus", .faulty = true},
    {.mode = PrintMode::kPreview, .name = "PREVIEW", .hint = "*** Vorschau ***"},
    {.mode = PrintMode::kLive, .name = "LIVE", .hint = " "},
    {.mode = PrintMode::kDebug, .name = "DEBUG", .hint = "*** Debugversion ***"},
};
constexpr PrintModeTexts kInvalidPrintMode = {
    .mode = PrintMode::kUnknown, .name = "UNGUELTIG", .hint = "Ungueltiger Druckmodus", .faulty = true};

// Leaves the variable untouched for an empty value, so the variable is not created and an earlier
// value survives.
void setUnlessEmpty(SimplyTypedMap& exports, std::string_view name, std::string_view value) {
  if (!value.empty()) exports.setStringVariable(name, value);
}

void logDispatchKind(const iface::IPrintDaten& printDaten) {
  logDebug("Steuerfall Versandart: ", printDaten.getPrintContext().getDispatchKind());
}

// The field supplies the value and its property the variable's name: a field with value "5" whose
// property holds "abc" sets the export "abc" to "5". A field without a data item is passed over
// silently, one without the property is logged.
void exportDebugVariable(const DataField& field, SimplyTypedMap& exports, std::string_view property) {
  const AbstractDataItem* item = findDataItem(field);
  if (item == nullptr) return;
  if (const TypedValue* name = item->findProperty(property)) {
    exports.setStringVariable(toText(*name), field.getWert());
  } else {
    logError("Bei Feld mit ID >", item->getIdentifier(), "< ist die Eigenschaft >", property,
             "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
  }
}

}  // namespace

bool BaseFixation2::isSignedDispatch(const iface::IPrintDaten* printDaten) const {
  if (printDaten == nullptr) {
    logError("Kein Steuerfall übergeben!");
    // Does not return, which is what makes the dereferences below valid.
    fail("Kein Steuerfall übergeben! - Abbruch.", __LINE__);
  }
  logDispatchKind(*printDaten);
  return printDaten->getPrintContext().isSigned();
}

void BaseFixation2::exportSignedFlag(FormatStateVariables& globals, const iface::IPrintDaten* printDaten) const {
  // What counts as signed is not for a derived class to decide.
  const bool isSigned = BaseFixation2::isSignedDispatch(printDaten);
  // Checked only after the signed state was determined, so missing print data throws even when the
  // flag is already known.
  if (const std::optional<std::string> known = globals.getStringVariable(variable::kIstSigniert)) {
    logDebug("Ausdruck gilt bereits als signiert: ", *known);
    return;
  }
  logDispatchKind(*printDaten);
  globals.setStringVariable(variable::kIstSigniert, isSigned ? kJa : kNein);
  logDebug(isSigned ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestCaseFlag(const iface::IControlData& printContext, SimplyTypedMap& exports) const {
  const std::string indicator = printContext.getTestIndicator();
  exports.setStringVariable("datensatz.testmerker", indicator);
  logDebug("Testmerker: ", indicator);
  logDebug("Hersteller: ", printContext.getMakerId());

  // Only an empty text, "0" and exactly nine zeros mean no test case. The comparison is textual,
  // so "00" would count as a test case.
  const bool testCase = !indicator.empty() && indicator != "0" && indicator != "000000000";
  logDebug(testCase ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
  exports.setStringVariable("export.steuerfall.istTestfall", testCase ? kJa : kNein);
}

void BaseFixation2::exportOperatingMode(FormatState& state, FormatStateVariables& globals) const {
  // The service is not used further here; its presence is a precondition, also for callers other
  // than `fixate`.
  if (getDataSetService(state) == nullptr) {
    fail("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __LINE__);
  }
  // An existing value of any kind ends the method, so neither `onServerMode` nor `onClientMode` is
  // called then.
  if (globals.hasVariable(variable::kBetriebsmodus)) return;

  const std::optional<std::string> given = globals.getStringVariable(kOperatingModeVariable);
  if (!given) {
    yxo2::logWarning("Betriebsmodus per Variable ", kOperatingModeVariable,
                     " NICHT angegeben - Annahme: Client - Betrieb");
  }
  // A missing variable means client mode. A given number that is neither server nor client is kept
  // as it is, and ends in the last branch below as unknown, without calling a hook.
  const OperatingMode mode = given ? static_cast<OperatingMode>(util::toInt(*given, 0)) : OperatingMode::kClient;
  if (mode == OperatingMode::kServer) {
    // The global is set before the hook runs, so an override of the hook can already read or
    // replace it.
    globals.setStringVariable(variable::kBetriebsmodus, betriebsmodus::kServer);
    onServerMode(globals);
  } else if (mode == OperatingMode::kClient) {
    globals.setStringVariable(variable::kBetriebsmodus, betriebsmodus::kClient);
    onClientMode(globals);
  } else {
    globals.setStringVariable(variable::kBetriebsmodus, betriebsmodus::kUnbekannt);
    logError("Unbekannter Betriebsmodus von queltprint: ", static_cast<int>(mode));
  }
  if (given) logDebug("QueltPrint Betriebsmodus: ", textOf(globals, variable::kBetriebsmodus));
}

void BaseFixation2::exportProgramVersion(const iface::IControlData& printContext, const FormatStateVariables& globals,
                                         SimplyTypedMap& exports) const {
  // The footer is optional, whereas the program version below is written even when its parts are
  // empty.
  setUnlessEmpty(exports, "export.meta.fusstext", printContext.getFooterText());
  const std::string engineVersion = formatVersion(textOf(globals, kEngineVersionVariable));
  const std::string pluginName = formatPluginName(textOf(globals, variable::kPluginName));
  const std::string pluginVersion = formatVersion(textOf(globals, variable::kPluginVersion));
  exports.setStringVariable("export.meta.programmversion",
                            "gedruckt mit Quelt-Print " + engineVersion + '/' + pluginName + ' ' + pluginVersion);
}

std::string BaseFixation2::formatVersion(std::string_view version) const {
  // Works from the inside out: "38, 3, 8, 0" loses its last part and becomes "38, 3, 8", then "38.
  // 3. 8", and without blanks "38.3.8".
  return util::replaceAll(util::replaceAll(util::substringBeforeLast(version, ","), ",", "."), " ", "");
}

std::string BaseFixation2::formatPluginName(std::string_view name) const {
  constexpr std::string_view kPrefix = "check";
  // Only a prefix in this exact letter case is removed: "checkAbc" becomes "Abc", while "Check"
  // and a later "check" stay.
  return std::string(name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name);
}

void BaseFixation2::exportHashCode(std::string_view hashCode, SimplyTypedMap& exports) const {
  setUnlessEmpty(exports, "export.hashcode", hashCode);
}

void BaseFixation2::exportTransmissionTime(const iface::IPrintDaten* printDaten, SimplyTypedMap& exports) const {
  if (printDaten == nullptr) {
    logError("Steuerfall ist nicht gesetzt!");
    return;
  }
  const std::string time = printDaten->getPrintContext().getTransmissionTime();
  if (time.empty()) {
    logDebug("Uebermittlungszeitpunkt nicht gesetzt!");
    return;
  }
  util::QueltDate date;
  util::parseQueltDate(time, date);
  // Date and time come from the same moment but are separate variables: 3 May 2023, 14:05:09 gives
  // "03.05.2023" and "14:05:09".
  setUnlessEmpty(exports, "export.meta.datenuebermittlung.datum", date.format("%d.%m.%Y"));
  setUnlessEmpty(exports, "export.meta.datenuebermittlung.zeit", date.format("%H:%M:%S"));
}

void BaseFixation2::exportDebugVariables(FormatState& state, SimplyTypedMap& exports, std::string_view prefix) const {
  const DataSetServiceQueltDataImpl* service = getDataSetService(state);
  if (service == nullptr) return;
  if (service->getPrintDaten() == nullptr) {
    logError("Keine Steuerfalldaten vorhanden. Besteht eine QueltData Anbindung? Klasse nicht funktionsfaehig!");
    return;
  }
  const FormatStateVariables* globals = getVariables(state, Scope::kGlobal);
  if (globals == nullptr) return;
  // Outside the debug mode the fields are not even looked up, so they cannot add variables to a
  // live print.
  if (getPrintMode(*globals) != PrintMode::kDebug) {
    logDebug("Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
    return;
  }
  // Counts up from 1 and stops at the first number without a field: with ".1", ".2" and ".4"
  // present, ".4" is never reached. A field that `exportDebugVariable` ignores does not end the
  // loop.
  for (int i = 1; const auto field = service->findField(std::string(prefix) + '.' + util::toString(i)); ++i) {
    exportDebugVariable(*field, exports, prefix);
  }
}

void BaseFixation2::exportPrintMode(PrintMode mode, SimplyTypedMap& exports) const {
  const PrintModeTexts* listed = std::ranges::find(kPrintModes, mode, &PrintModeTexts::mode);
  // The end iterator must not be dereferenced, so a mode without an entry is replaced by the text
  // for an invalid one. Both variables are thus set for any number.
  const PrintModeTexts& texts = listed != std::end(kPrintModes) ? *listed : kInvalidPrintMode;
  if (texts.faulty) logError(texts.hint);
  exports.setStringVariable("export.druckmodus", texts.name);
  exports.setStringVariable("export.druckmodus.hinweis", texts.hint);
}

}  // namespace quelt::print2::businesslogic
