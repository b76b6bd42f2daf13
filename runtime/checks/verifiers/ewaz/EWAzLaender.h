#pragma once

#include <string_view>

#include "runtime/base/text/Pattern.h"

namespace torvelrules_46_0 {

/// How a state computes the check digit.
enum class EWAzVerfahren {
  kGewichteZweiBisSieben = 0,
  kLuhn = 1,
  kGewichteEinsDreiSieben = 2,
  kSteuernummer = 3,
  kNordrheinWestfalen = 4,
};

/// Compiles the entry forms of a layout, once for all who ask. 'Z' is a digit, 'B' a capital letter, '-' an optional
/// blank, slash, full stop or hyphen, and '|' separates alternatives; digits and '@' stand for themselves. Throws
/// `std::domain_error` for any other character.
const Pattern& kompiliereLayout(std::string_view layout);

/// How one federal state builds its unit-value file numbers.
struct EWAzLand {
  const Pattern& ewazLaenderMuster() const { return kompiliereLayout(layout); }

  std::string_view kuerzel;
  /// What its tax-office numbers begin with.
  int nummer = 0;
  /// How many digits of the tax office the entry form shows: the last ones.
  int ewazFinanzamtsnummerStellen = 0;
  /// The fifth digit of the internal form.
  int ewazKennziffer = 0;
  /// The digits of the internal form, not counting the fifth.
  int ewazLaenge = 0;
  EWAzVerfahren ewazPruefziffernverfahren{};
  std::string_view layout;
};

// Null when there is no such state.
const EWAzLand* findEWAzLand(int nummer);
const EWAzLand* findEWAzLand(std::string_view kuerzel);

/// Throws `std::out_of_range` when there is no such state.
const EWAzLand& getEWAzLand(int nummer);

}  // namespace torvelrules_46_0
