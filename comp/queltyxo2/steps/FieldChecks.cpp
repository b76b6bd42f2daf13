#include "comp/queltyxo2/steps/FieldChecks.h"

#include <stdexcept>

#include "comp/queltyxo2/Log.h"
#include "runtime/base/interfaces/IErgebnis.h"
#include "runtime/data/meta/Properties.h"

namespace quelt::yxo2 {
namespace {

/// Visits the block's identifiers, also those kept without their values, and tells whether each has its value. False,
/// after logging why, when that ends in a runtime error.
bool forEachIdentifier(const YXODaten& block, auto&& visit) {
  for (YXODatenIterator feld(block.getFelder(), block.getUnread()); feld.hasNext(); feld.next()) {
    const YXOIdentifier& identifier = feld.getIdentifier();
    try {
      visit(identifier, feld.hasValue());
    } catch (const std::runtime_error& error) {
      logError("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", identifier.getPfad(),
               "\" : ", error.what());
      return false;
    }
  }
  return true;
}

}  // namespace

ResultCode CheckEingefuegtKennzeichen::run(const iface::IControlData& /*controlData*/, YXODaten& block,
                                           const ProcessingContext& /*context*/, Bearbeitungsergebnis& /*ergebnis*/) {
  ResultCode result = ResultCode::kOk;
  const bool completed = forEachIdentifier(block, [&](const YXOIdentifier& identifier, bool hasValue) {
    const std::string& pfad = identifier.getPfad();
    const Kind kind = classify(pfad, hasValue);
    if (kind == Kind::kUnknown) {
      logWarning("Unbekanntes Feld \"", pfad,
                 "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
    } else if (kind == Kind::kInserted) {
      logError("Nutzdaten enthalten das Feld \"", pfad, R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
      result = ResultCode::kInsertedField;
    }
  });
  return completed ? result : ResultCode::kInternalError;
}

CheckEingefuegtKennzeichen::Kind CheckEingefuegtKennzeichen::classify(const std::string& pfad, bool hasValue) {
  return kinds_.get(pfad, hasValue, [&] {
    const rules::IMetaFeld* feld = rules::findFeld(datenart_, pfad);
    if (feld == nullptr) return Kind::kUnknown;
    const auto kennzeichen = rules::propertyOr<std::string>(*feld, rules::IMetaFeld::KEY_EingefuegtKennzeichen);
    return kennzeichen == "J" || kennzeichen == "P" ? Kind::kInserted : Kind::kOrdinary;
  });
}

std::optional<int> EmptyContextCheck::report(const YXODaten& block, Bearbeitungsergebnis& ergebnis) {
  int count = 0;
  const bool completed = forEachIdentifier(block, [&](const YXOIdentifier& identifier, bool hasValue) {
    // The reader makes an entry of a group's element only when it has no children.
    if (!isContainer(identifier.getPfad(), hasValue)) return;
    const std::string kontext = block.getPfadText(identifier);
    const std::string text = "Der Kontext '" + kontext + "' ist leer.";
    ergebnis.addFehler({
        .nutzdatenticket = block.getNutzdatenTicket(),
        .feldidentifikator = kontext,
        .lfdNrVordruck = std::to_string(identifier.getIndizes().front()),
        .regelName = std::string(rules::kFormalePruefung),
        .fachlicheId = "kontextLeer",
        .text = text,
    });
    logInfo(text);
    ++count;
  });
  return completed ? std::optional(count) : std::nullopt;
}

bool EmptyContextCheck::isContainer(const std::string& pfad, bool hasValue) {
  return containers_.get(pfad, hasValue, [&] { return rules::findContainer(datenart_, pfad) != nullptr; });
}

}  // namespace quelt::yxo2
