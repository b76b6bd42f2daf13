/*
 * Prepares the print variables for one declaration under "/Anmeldungssteuern/Steuerfall/". Control
 * starts in `fixate`, which needs the data set service and its print data before it exports
 * anything. `BaseFixation2` then writes the general values, and `exportSenders` passes it the
 * paths of up to three sender blocks. Last, `readDeclaration` finds which declaration is filled,
 * and its year, period and tax number feed the remaining exports, including the output file name.
 */
#include "comp/queltyxo2/print/fixations/UStVAVorbereitung.h"

#include <utility>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "comp/queltyxo2/print/EngineAccess.h"
#include "comp/queltyxo2/print/PrintVariables.h"
#include "comp/queltyxo2/print/fixations/BaseFixation2.h"
#include "util/Version.h"

namespace quelt::ustva {
namespace {

using print2::SimplyTypedMap;
using print2::businesslogic::BaseFixation2;

struct Case {
  // The element below "Steuerfall" whose "Jahr" decides whether this case applies.
  std::string_view container;
  std::string_view unterfallart;
};

/// The first whose year is filled applies.
constexpr Case kCases[] = {
    {"Umsatzsteuervoranmeldung", "58"},
    {"Dauerfristverlaengerung", "57"},
    {"Umsatzsteuersondervorauszahlung", "57"},
};

struct Declaration {
  // Views a literal of `kCases`, which lives as long as the program, so the view stays valid after
  // the reading.
  std::string_view unterfallart;
  std::string year;
  std::string period;
  std::string taxNumber;
};

/// Ends with a slash.
std::string pathInSteuerfall(std::string_view container) {
  return std::string("/Anmeldungssteuern/Steuerfall/").append(container).append("/");
}

Declaration readDeclaration(const iface::IPrintDaten& printDaten) {
  for (const Case& candidate : kCases) {
    const auto read = [&](const char* field) {
      return printDaten.getWert(yxo2::YXOIdentifier(pathInSteuerfall(candidate.container) + field, true));
    };
    // The year alone decides. If the first container has none and "Dauerfristverlaengerung" has
    // "2023", the result is "57" with that container's period and tax number, and the third
    // container is not looked at.
    std::string year = read("Jahr");
    if (!year.empty()) return {candidate.unterfallart, std::move(year), read("Zeitraum"), read("Steuernummer")};
  }
  yxo2::logError("Weder UStVA, UStDfV noch UStSV");
  // All four members are empty then, and `fixate` still carries on with its exports.
  return {};
}

print2::businesslogic::ShortSenderPaths datenLieferantPaths() {
  const std::string at = "/Anmeldungssteuern/DatenLieferant/";
  return {at + "Name", at + "Strasse", at + "PLZ", at + "Ort", at + "Telefon", at + "Email"};
}

print2::businesslogic::SenderPaths senderPaths(std::string_view container) {
  const std::string at = pathInSteuerfall(container);
  // The paths are matched to the members of `SenderPaths` by position alone. As all of them are
  // strings, two in the wrong order would still compile and would print one field in place of
  // another.
  return {at + "Bezeichnung", at + "Vorname", at + "Name",    at + "Str",         at + "Hausnummer", at + "HNrZusatz",
          at + "PLZ",         at + "Ort",     at + "Land",    at + "AuslandsPLZ", at + "Postfach",   at + "PostfachPLZ",
          at + "PostfachOrt", at + "GKPLZ",   at + "Telefon", at + "Email"};
}

void exportSenders(const BaseFixation2& base, print2::FormatState& state, const SimplyTypedMap& parameters,
                   SimplyTypedMap& exports) {
  const auto block = [&parameters](int number, std::string_view headingVariable) {
    return print2::businesslogic::SenderBlock{number, print2::textOf(parameters, headingVariable)};
  };
  base.exportSenderShort(state, parameters, exports, block(1, "absender.datenlieferant.ueberschrift"),
                         datenLieferantPaths());
  // The answer decides the number of the next block, so this call has to come before the one for
  // "Berater".
  const bool hasUnternehmer = base.exportSender(
      state, parameters, exports, block(2, "absender.unternehmer.ueberschrift"), senderPaths("Unternehmer"));
  // Takes number 2 when the block before it was not exported, so that the numbers run on without a
  // gap.
  base.exportSender(state, parameters, exports, block(hasUnternehmer ? 3 : 2, "absender.berater.ueberschrift"),
                    senderPaths("Berater"));
}

}  // namespace

void UStVAVorbereitung::fixate(print2::FormatState& state, const std::vector<std::string>& exportNames,
                               const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
  const auto* service = getDataSetService(state);
  if (service == nullptr) return;
  // Done before the print data is checked, so the plugin's name and version are set even when the
  // method gives up below. Without global variables this step is skipped.
  if (auto* globals = getVariables(state, print2::Scope::kGlobal)) {
    globals->setStringVariable(print2::variable::kPluginName, "morlaz_2023");
    globals->setStringVariable(print2::variable::kPluginVersion, util::kProductVersion);
  }
  const iface::IPrintDaten* printDaten = service->getPrintDaten();
  if (printDaten == nullptr) {
    yxo2::logError("Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
    return;
  }

  BaseFixation2 base;
  base.fixate(state, exportNames, parameters, exports);
  base.exportTaxpayerNames(*service, parameters, exports);
  base.exportTaxOfficeName(printDaten, exports);
  exportSenders(base, state, parameters, exports);

  const Declaration declaration = readDeclaration(*printDaten);
  // The same value goes out under two names, so a change to one export has to consider the other.
  exports.setStringVariable("export.meta.unterfallart", declaration.unterfallart);
  exports.setStringVariable("export.steuerfall.anmeldetyp", declaration.unterfallart);
  base.exportPeriod(exports, "export.anmeldungszeitraum", declaration.year, declaration.period);
  base.exportTaxNumber(printDaten->getPrintSupport(), declaration.taxNumber, parameters, exports,
                       "export.steuernummer");
  base.exportOutputFileName(printDaten->getPrintContext(), declaration.year, declaration.taxNumber, exports);
}

}  // namespace quelt::ustva
