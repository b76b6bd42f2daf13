#pragma once

#include <string_view>

#include "runtime/checks/catalogue/FeldwertInfo.h"
#include "runtime/checks/verifiers/Feldtypen.h"

namespace torvelrules_46_0 {

struct FeldtypPruefergebnis {
  /// The verifier's answer, if it ran.
  FeldtypFehlerId fehlerId = FeldtypFehlerId::kGueltig;
  /// The result of reporting the failed conversion, if it did not.
  FormalErgebnis meldungsErgebnis = FormalErgebnis::kFehler;
  bool geprueft = true;
};

/// A predefined type as a format uses it: its verifier, with the conversion that the display settings ask for.
///
/// A name that is no predefined type throws `std::runtime_error` as soon as a verifier or an error key is needed.
class FeldtypVordefiniert {
 public:
  explicit FeldtypVordefiniert(std::string_view typName) : typ_(FeldtypVerifierFactory::findFeldtyp(typName)) {}

  std::string_view getErrorKey(FeldtypFehlerId id) const;

  /// Checks a value in internal form.
  FeldtypPruefergebnis verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const;
  /// Checks a value in display form. Reports a failed conversion, but not what the verifier finds.
  FeldtypPruefergebnis verifyWithConversion(const FeldwertInfo& info) const;

  Konvertierung convert(std::string_view wert, const DarstellungsEinstellungen& darstellung, bool toDisplay,
                        IDefdatenSteuernummer* defdaten) const;

 private:
  const IFeldtypVordefiniert& getVerifier() const { return FeldtypVerifierFactory::getVerifier(typ_); }
  bool konvertiert(const DarstellungsEinstellungen& darstellung) const;

  /// Null for an unknown name.
  const Feldtyp* typ_;
};

}  // namespace torvelrules_46_0
