#pragma once

#include <cstddef>

#include "runtime/base/text/Pattern.h"
#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

// How tax numbers and unit-value file numbers begin in internal form.
inline constexpr std::size_t kPrefixLaenge = 2;
inline constexpr std::size_t kFinanzamtLaenge = 4;
inline constexpr std::size_t kBezirkPosition = kFinanzamtLaenge + 1;

/// German tax numbers. The internal form has 13 digits: four of the tax office, a zero, seven of district and
/// distinguishing number, and the check digit. The entry form is the state's own way of writing it, followed by '@' and
/// the first two digits of the tax office.
///
/// All that differs between the states comes from the definitions. Faulty definitions throw `std::runtime_error`.
class SteuernummerVerifier final : public SharedVerifier<SteuernummerVerifier> {
 public:
  /// Without definitions, only the shape is tested.
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
  /// Throws `std::runtime_error` without definitions, and for a value without '@'.
  Konvertierung convertToInternal(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
  /// Throws `std::runtime_error` without definitions.
  Konvertierung convertToDisplay(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;

  /// The check for numbers that are built like a tax number; without definitions, anything passes. `muster` is their
  /// shape. Its first two groups, if it has any, make up the tax office.
  FeldtypFehlerId pruefeSteuernummer(std::string_view wert, IDefdatenSteuernummer* defdaten, const Pattern& muster,
                                     bool finanzamtGueltig) const;

  /// The entry form of a layout. Its groups are office, district, third part, check digit and prefix.
  const Pattern& getEingabeMuster(const IFormatierung& formatierung) const;
};

}  // namespace torvelrules_46_0
