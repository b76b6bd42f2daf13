#include "comp/queltyxo2/steps/HeaderChecks.h"

#include <algorithm>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/steps/Empfaenger.h"
#include "util/Strings.h"

namespace quelt::yxo2 {
namespace {

constexpr std::int32_t kTaxOfficeMismatchId = 80;
constexpr std::size_t kTaxOfficeDigits = 4;

ResultCode wrongKind(std::string_view kind, std::string_view meaning) {
  logError("Als Empfaenger id im NutzdatenHeader ist der Wert '", kind, "' (fuer ", meaning, ") anzugeben");
  return ResultCode::kWrongReceiver;
}

ResultCode notALand() { return wrongKind(Empfaenger::kLand, "Landeskuerzel"); }

ResultCode checkFixedReceiver(const Empfaenger& empfaenger, std::string_view name) {
  if (empfaenger.id != Empfaenger::kLand) return notALand();
  if (empfaenger.name == name) return ResultCode::kOk;
  logError("Als Empfaenger im NutzdatenHeader ist der Wert '", name, "' anzugeben");
  return ResultCode::kWrongReceiver;
}

ResultCode checkTaxOffice(const Empfaenger& empfaenger, const iface::ITaxNumberService& taxNumbers) {
  if (!empfaenger.isFinanzamt()) return wrongKind(Empfaenger::kFinanzamt, "Finanzamtsnummer");
  const auto number = empfaenger.getNumber();
  if (number && taxNumbers.isValidTaxOffice(*number)) return ResultCode::kOk;
  logError("Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
  return ResultCode::kInvalidTaxOffice;
}

ResultCode checkState(const Empfaenger& empfaenger, const iface::ITaxNumberService& taxNumbers) {
  if (empfaenger.id != Empfaenger::kLand) return notALand();
  if (taxNumbers.isValidStateCode(empfaenger.name)) return ResultCode::kOk;
  logError("Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
  return ResultCode::kInvalidStateCode;
}

}  // namespace

ResultCode CheckNdhZusatzInfo::run(const iface::IControlData& /*controlData*/, YXODaten& block,
                                   const ProcessingContext& /*context*/, Bearbeitungsergebnis& /*ergebnis*/) {
  const auto isReserved = [](const std::string& info) { return info.starts_with("#!"); };
  if (std::ranges::none_of(block.getZusatzInfos(), isReserved)) return ResultCode::kOk;
  logError("In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\".");
  return ResultCode::kUnreadableXml;
}

CheckContent::CheckContent(std::string name, YXODaten::HeaderAccessor accessor, std::string_view allowed,
                           std::int32_t errorId, std::string message)
    : CheckContent(std::move(name), accessor, allowed, ResultCode::kErrorsFound) {
  errorId_ = errorId;
  message_ = std::move(message);
}

CheckContent::CheckContent(std::string name, YXODaten::HeaderAccessor accessor, std::string_view allowed,
                           ResultCode mismatch)
    : name_(std::move(name)), accessor_(accessor), allowed_(util::split(allowed, ",:;")), mismatch_(mismatch) {}

ResultCode CheckContent::run(const iface::IControlData& /*controlData*/, YXODaten& block,
                             const ProcessingContext& /*context*/, Bearbeitungsergebnis& ergebnis) {
  if (std::ranges::find(allowed_, util::trim((block.*accessor_)())) != allowed_.end()) return ResultCode::kOk;
  logError('"', name_, "\" ist nicht ", util::joinAlternatives(allowed_));
  if (mismatch_ == ResultCode::kErrorsFound) ergebnis.addFehlerMitId(block.getNutzdatenTicket(), errorId_, message_);
  return mismatch_;
}

ResultCode CheckStNr::run(const iface::IControlData& /*controlData*/, YXODaten& block,
                          const ProcessingContext& /*context*/, Bearbeitungsergebnis& ergebnis) {
  const std::string steuernummer = util::trim(block.getWert(steuernummer_));
  if (steuernummer.empty()) return ResultCode::kOk;
  const Empfaenger empfaenger(block);
  if (!empfaenger.isFinanzamt() || steuernummer.substr(0, kTaxOfficeDigits) == empfaenger.name) return ResultCode::kOk;

  logError("Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
  ergebnis.addFehlerMitId(
      block.getNutzdatenTicket(), kTaxOfficeMismatchId,
      "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des ersten Steuerfalles.");
  return ResultCode::kErrorsFound;
}

ResultCode CheckEmpfaenger::run(const iface::IControlData& /*controlData*/, YXODaten& block,
                                const ProcessingContext& context, Bearbeitungsergebnis& /*ergebnis*/) {
  const Empfaenger empfaenger(block);
  switch (validReceiver_) {
    case 'C':
      return checkFixedReceiver(empfaenger, "CS");
    case 'O':
      return checkFixedReceiver(empfaenger, "OP");
    case 'F':
      return checkTaxOffice(empfaenger, context.taxNumbers);
    case 'L':
      return checkState(empfaenger, context.taxNumbers);
    case 'X':
      logDebug("Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
      return ResultCode::kOk;
    default:
      logWarning("Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
      return ResultCode::kOk;
  }
}

}  // namespace quelt::yxo2
