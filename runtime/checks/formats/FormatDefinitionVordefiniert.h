#pragma once

#include "runtime/checks/formats/FormatDaten.h"
#include "runtime/checks/formats/IFormatDefinition.h"
#include "runtime/checks/verifiers/FeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// A field of one of the predefined types. A type name that is none of them makes the checks throw
/// `std::runtime_error`, as does a verifier that cannot work with the tax-number definitions it is given.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
 public:
  /// The lengths are checked for e-mail addresses only.
  FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string_view typName);
  explicit FormatDefinitionVordefiniert(const MetaFormatVordefiniertDaten& daten)
      : FormatDefinitionVordefiniert(daten.minLaenge, daten.maxLaenge, daten.typName) {}

  FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const override;
  std::string konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                              IDefdatenSteuernummer* defdaten) const override;
  /// Alphabetically, without regard to case.
  int vergleicheWerte(std::string_view a, std::string_view b) const override;

  /// Asks the verifier about a value in stored form and reports nothing: `kGueltig` or `kFehler`.
  FormalErgebnis pruefeWert(std::string_view wert, IDefdatenSteuernummer* defdaten) const;

 private:
  /// Throws `std::runtime_error` when the type table gives the type no key to report under.
  std::string_view requireErrorKey(FeldtypFehlerId id) const;

  int minLaenge_;
  int maxLaenge_;
  FeldtypVordefiniert feldtypVordefiniert_;
};

}  // namespace torvelrules_46_0
