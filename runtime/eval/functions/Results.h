#pragma once

#include "runtime/base/ValidationResult.h"

// From what a rule function has found out to its three-valued result.

namespace torvelrules_46_0 {

constexpr ValidationResult valueErrorIf(bool condition) {
  return condition ? ValidationResult::kWertFehler : ValidationResult::kKeinFehler;
}

constexpr ValidationResult omissionErrorIf(bool condition) {
  return condition ? ValidationResult::kAuslassungsFehler : ValidationResult::kKeinFehler;
}

/// Holds with the condition: by an omission when that rests on something `uncertain`, else by a value.
constexpr ValidationResult errorIf(bool condition, bool uncertain) {
  return uncertain ? omissionErrorIf(condition) : valueErrorIf(condition);
}

/// Turns a value error into an omission error when it rests on something `uncertain`.
constexpr ValidationResult weakenedIf(bool uncertain, ValidationResult result) {
  return uncertain ? omissionErrorIf(holds(result)) : result;
}

}  // namespace torvelrules_46_0
