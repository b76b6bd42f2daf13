#include "comp/queltyxo2/steps/Enrichments.h"

#include <optional>
#include <string_view>
#include <vector>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/data/YXONutzdatenListe.h"
#include "comp/queltyxo2/steps/Empfaenger.h"
#include "util/Strings.h"

namespace quelt::yxo2 {
namespace {

constexpr std::int32_t kMakerMismatchId = 89;
constexpr std::size_t kMakerIdLength = 5;

enum Kz09Part : std::size_t { kMakerId, kName, kBezeichnung, kVorwahl, kRufnummer, kMandant, kPartCount };

void fillFrom(const std::vector<std::string_view>& parts, YXODaten& block) {
  const auto feld = [](const char* pfad) {
    return YXOIdentifier(std::string("/Anmeldungssteuern/Steuerfall/") + pfad, true);
  };
  const auto fillAbsent = [&](const char* pfad, const std::string& wert) {
    if (!wert.empty()) block.insertWert(feld(pfad), wert);
  };
  fillAbsent("Berater/Name", std::string(parts[kName]));
  fillAbsent("Berater/Bezeichnung", std::string(parts[kBezeichnung]));
  fillAbsent("Berater/Telefon", std::string(parts[kVorwahl]).append(parts[kRufnummer]));

  // Unlike the adviser's fields, this one is also filled when it is there but empty.
  const YXOIdentifier mandant = feld("Mandant/Name");
  if (!parts[kMandant].empty() && block.getWert(mandant).empty()) block.setWert(mandant, std::string(parts[kMandant]));
}

/// Fills the block from a well-formed Kz09, and answers the maker's number that is to be compared.
std::optional<std::string> evaluateKz09(const std::string& kz09, YXODaten& block) {
  if (kz09.size() == kMakerIdLength) return kz09;
  // A value that fails the field's format may hold a star in every byte: one part beyond the six tells too many from
  // just enough without taking the rest apart.
  const std::vector<std::string_view> parts = util::splitAtMost(kz09, "*", kPartCount + 1);
  if (parts.size() == kPartCount) {
    fillFrom(parts, block);
  } else {
    logError("Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
  }
  // Too few parts are a formal error already. Too many pass the field's pattern, and must not escape the comparison.
  if (parts.size() < kPartCount) return std::nullopt;
  return std::string(parts[kMakerId]);
}

}  // namespace

ResultCode AnreichernKennzahl09::run(const iface::IControlData& controlData, YXODaten& block,
                                     const ProcessingContext& /*context*/, Bearbeitungsergebnis& ergebnis) {
  if (!block.hasWert(kz09_)) {
    logDebug(
        "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in TorvelRules geprueft "
        "worden ist");
    return ResultCode::kOk;
  }
  const std::optional<std::string> makerId = evaluateKz09(block.getWert(kz09_), block);
  if (!makerId || *makerId == controlData.getMakerId()) return ResultCode::kOk;
  ergebnis.addFehlerMitId(block.getNutzdatenTicket(), kMakerMismatchId,
                          "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
                          "unterscheiden sich.");
  return ResultCode::kErrorsFound;
}

ResultCode AnreichernEmpfaenger::run(iface::IRequest& request, const ProcessingContext& context,
                                     Bearbeitungsergebnis& /*ergebnis*/) {
  const YXONutzdatenListe* blocks = YXONutzdatenListe::of(request);
  if (blocks == nullptr || blocks->empty()) {
    logError("Es liegen keine Nutzdaten vor");
    return ResultCode::kInternalError;
  }
  const Empfaenger empfaenger(blocks->at(0));
  iface::IControlData& controlData = request.getControlData();
  controlData.setReceiver(empfaenger.isFinanzamt() ? context.taxNumbers.getState(empfaenger.getPrefix().value_or(0))
                                                   : empfaenger.name);
  controlData.setReceiverKind(std::string(Empfaenger::kLand));
  return ResultCode::kOk;
}

ResultCode AnreichernControlData::run(iface::IRequest& request, const ProcessingContext& /*context*/,
                                      Bearbeitungsergebnis& /*ergebnis*/) {
  (request.getControlData().*setter_)(text_);
  return ResultCode::kOk;
}

}  // namespace quelt::yxo2
