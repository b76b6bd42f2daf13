/*
 * Routes checks and conversions of a predefined type to the verifier in its table row. The row is
 * looked up once, in the constructor, and may be null: `konvertiert` treats that as "no
 * conversion", while `getVerifier` throws for it.
 */
#include "runtime/checks/verifiers/FeldtypVordefiniert.h"

#include <stdexcept>

#include "runtime/base/text/Strings.h"
#include "runtime/checks/catalogue/Reporting.h"

namespace torvelrules_46_0 {

std::string_view FeldtypVordefiniert::getErrorKey(FeldtypFehlerId id) const {
  // Comes before the null test, so this id has a key even when the type name is unknown.
  if (id == FeldtypFehlerId::kIdNrTestnummer) return kTestIdNummer;
  if (typ_ == nullptr) throw std::runtime_error("FeldtypName nicht unterstuetzt!");
  return typ_->errorKey;
}

FeldtypPruefergebnis FeldtypVordefiniert::verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  return {.fehlerId = getVerifier().verify(wert, defdaten)};
}

FeldtypPruefergebnis FeldtypVordefiniert::verifyWithConversion(const FeldwertInfo& info) const {
  if (!konvertiert(info.darstellung)) return verify(info.wert, info.defdatenSteuernummer);

  const Konvertierung intern = getVerifier().convertToInternal(info.wert, info.defdatenSteuernummer);
  if (isNullOrEmpty(intern.meldung)) return verify(intern.wert, info.defdatenSteuernummer);
  // Reached only when `konvertiert` held, so `typ_` is not null. `geprueft` is false because
  // `fehlerId` still has its default, `kGueltig`, which says nothing about the value.
  return {.meldungsErgebnis = meldeFormalenFehler(typ_->errorKey, intern.meldung, info), .geprueft = false};
}

Konvertierung FeldtypVordefiniert::convert(std::string_view wert, const DarstellungsEinstellungen& darstellung,
                                           bool toDisplay, IDefdatenSteuernummer* defdaten) const {
  if (wert.empty()) return {.meldung = "Wert mit der Laenge 0 wird nicht konvertiert."};
  // An unknown type name ends here too: the value comes back unchanged and nothing throws.
  if (!konvertiert(darstellung)) return {std::string(wert)};
  return toDisplay ? getVerifier().convertToDisplay(wert, defdaten) : getVerifier().convertToInternal(wert, defdaten);
}

bool FeldtypVordefiniert::konvertiert(const DarstellungsEinstellungen& darstellung) const {
  return typ_ != nullptr && typ_->konvertiert && darstellung.isKonvertiereSteuernummer();
}

}  // namespace torvelrules_46_0
