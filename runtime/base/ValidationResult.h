#pragma once

#include <stdexcept>

#include "runtime/base/interfaces/IErgebnis.h"

namespace torvelrules_46_0 {

/// What a rule's condition comes to: it holds by a value, it holds by an omission, or it does not hold.
enum class ValidationResult { kWertFehler = 0, kAuslassungsFehler = 1, kKeinFehler = 2 };

/// Whether the rule fires.
constexpr bool holds(ValidationResult result) { return result != ValidationResult::kKeinFehler; }

/// The category of the finding for a result that holds.
constexpr FehlerKategorie kategorieOf(ValidationResult result) {
  return result == ValidationResult::kWertFehler ? FehlerKategorie::kWertFehler : FehlerKategorie::kAuslassungsFehler;
}

/// Throws `std::invalid_argument` for a number that is none of the three results.
constexpr ValidationResult requireValid(ValidationResult result) {
  if (result < ValidationResult::kWertFehler || result > ValidationResult::kKeinFehler) {
    throw std::invalid_argument("Invalid validation result type.");
  }
  return result;
}

/// Holds when both do; by an omission when either does. Both operands are always evaluated.
constexpr ValidationResult operator&&(ValidationResult left, ValidationResult right) {
  if (requireValid(right) == ValidationResult::kWertFehler) return left;
  return holds(left) ? right : left;
}

/// Holds when either does; by a value when either does. Both operands are always evaluated.
constexpr ValidationResult operator||(ValidationResult left, ValidationResult right) {
  if (!holds(requireValid(right))) return left;
  return left == ValidationResult::kWertFehler ? left : right;
}

}  // namespace torvelrules_46_0
