#include "runtime/checks/formats/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "runtime/base/text/Strings.h"
#include "runtime/checks/catalogue/Reporting.h"
#include "runtime/checks/formats/CommonChecks.h"

namespace torvelrules_46_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string_view typName)
    : IFormatDefinition(FormatTyp::kVordefiniert, typName),
      minLaenge_(minLaenge),
      maxLaenge_(maxLaenge),
      feldtypVordefiniert_(typName) {
  setLaengenParameter(minLaenge, maxLaenge);
}

FormalErgebnis FormatDefinitionVordefiniert::validate(const FeldwertInfo& info,
                                                      const IMetaDataValidierung& /*meta*/) const {
  const FeldtypPruefergebnis ergebnis = feldtypVordefiniert_.verifyWithConversion(info);
  if (!ergebnis.geprueft) return ergebnis.meldungsErgebnis;
  if (ergebnis.fehlerId != FeldtypFehlerId::kGueltig) {
    const std::string_view errorKey = requireErrorKey(ergebnis.fehlerId);
    return meldeFormalenFehler(errorKey, getFeldtypFehlertext(errorKey, ergebnis.fehlerId), info);
  }
  return getFeldtyp() == feldtyp::kEMail ? pruefeTextlaenge(info, minLaenge_, maxLaenge_) : FormalErgebnis::kGueltig;
}

FormalErgebnis FormatDefinitionVordefiniert::pruefeWert(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  const FeldtypFehlerId id = feldtypVordefiniert_.verify(wert, defdaten).fehlerId;
  if (id == FeldtypFehlerId::kGueltig) return FormalErgebnis::kGueltig;
  requireErrorKey(id);
  return FormalErgebnis::kFehler;
}

std::string_view FormatDefinitionVordefiniert::requireErrorKey(FeldtypFehlerId id) const {
  const std::string_view errorKey = feldtypVordefiniert_.getErrorKey(id);
  if (isNullOrEmpty(errorKey)) {
    throw std::runtime_error("Der vordefinierte Feldtyp '" + getFeldtyp() + "' wird nicht unterstuetzt.");
  }
  return errorKey;
}

std::string FormatDefinitionVordefiniert::konvertiereWert(std::string_view wert,
                                                          const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                                                          IDefdatenSteuernummer* defdaten) const {
  return feldtypVordefiniert_.convert(wert, darstellung, zurAnzeige, defdaten).wert;
}

int FormatDefinitionVordefiniert::vergleicheWerte(std::string_view a, std::string_view b) const {
  return vergleicheTexte(a, b);
}

}  // namespace torvelrules_46_0
