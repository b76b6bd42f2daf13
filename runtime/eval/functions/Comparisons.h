#pragma once

#include <string_view>

#include "runtime/base/ValidationResult.h"
#include "runtime/eval/values/YXODate.h"
#include "runtime/eval/values/YXORationalNumber.h"
#include "runtime/eval/values/YXOString.h"

// Comparisons of rule values. One that holds is an omission error when a missing value could change the outcome, and a
// value error otherwise. An operator that does not suit the operands is a fault of the rule set and throws
// `std::runtime_error`, but operands that cannot be compared are looked at first and give `kKeinFehler`.

namespace torvelrules_46_0 {

/// The codes are shared with the generated rule sets.
enum class Vergleichsoperator {
  kGroesser = 0,
  kUngleich = 1,
  kKleiner = 2,
  kGleich = 3,
  kGroesserGleich = 4,
  kKleinerGleich = 5,
  // For numbers only: they differ by more than the tolerance.
  kDifferenzUeber10 = 8,
  kDifferenzUeber5 = 9,
  kDifferenzUeber2 = 10,
  kDifferenzUeber1 = 11,
  /// For `matchesPattern` only.
  kPasstNicht = 12,
};

/// Never holds for an invalid or excluded number. An empty one counts as 0.
ValidationResult compareNumbers(Vergleichsoperator op, const YXORationalNumber& a, const YXORationalNumber& b);
/// False for not-a-date-time.
bool compareDates(Vergleichsoperator op, Zeitpunkt a, Zeitpunkt b);
/// Equal or unequal, byte by byte. False for an empty text.
bool compareStrings(Vergleichsoperator op, std::string_view a, std::string_view b);

/// For two numbers that differ: an omission error when a missing value could close the gap, else a value error.
ValidationResult resultByDirection(const YXORationalNumber& a, const YXORationalNumber& b);

inline ValidationResult compare(Vergleichsoperator op, const YXORationalNumber& a, const YXORationalNumber& b) {
  return compareNumbers(op, a, b);
}
ValidationResult compare(Vergleichsoperator op, const YXODate& a, const YXODate& b);
ValidationResult compare(Vergleichsoperator op, std::string_view a, std::string_view b);
ValidationResult compare(Vergleichsoperator op, const YXOString& a, std::string_view b);
ValidationResult compare(Vergleichsoperator op, std::string_view a, const YXOString& b);
ValidationResult compare(Vergleichsoperator op, const YXOString& a, const YXOString& b);

/// Whether the whole text matches, or with `kPasstNicht` whether it does not. Never holds for an empty text. Throws
/// `std::runtime_error` for a pattern that does not compile.
ValidationResult matchesPattern(Vergleichsoperator op, const YXOString& value, std::string_view pattern);

/// Holds for a value with content that is neither excluded nor uncertain.
ValidationResult testFilledValue(const YXOValue& value);
/// Holds for a value without content that is not excluded.
ValidationResult testEmptyValue(const YXOValue& value);

inline bool isUnusable(const YXOString& value) { return value.isUncertain() || value.isExcluded(); }
inline bool isCertain(const YXORationalNumber& value) { return !value.isUncertain() && !value.isExcluded(); }

}  // namespace torvelrules_46_0
