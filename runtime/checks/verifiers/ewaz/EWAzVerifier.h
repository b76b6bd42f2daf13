#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// The file numbers of unit-value assessments (Einheitswert-Aktenzeichen). The internal form has 13, 15 or 19 digits:
/// four of the tax office, one that the state fixes, the number itself and a check digit. The entry form leaves out the
/// fifth digit and the first ones of the tax office, may have separators, and ends in '@' and the state's abbreviation.
///
/// Every operation throws `std::invalid_argument` without definitions.
class EWAzVerifier final : public SharedVerifier<EWAzVerifier> {
 public:
  static constexpr std::string_view kErrorKey = "ungueltigesEinheitswertAktenzeichen";

  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
  /// Throws `std::invalid_argument` for an abbreviation that is no state's, or that the definitions refuse.
  Konvertierung convertToInternal(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
  /// Writes no separators.
  Konvertierung convertToDisplay(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
