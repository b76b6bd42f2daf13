/*
 * Answers whether fields are filled or missing, singly or in combination. Nearly all the methods
 * hand a small predicate to anyOccurrence and interpret whether it found a hit; statements about
 * all occurrences are tested by searching for a counterexample. The narrowing passed along decides
 * which occurrences take part.
 */
#include <algorithm>
#include <optional>

#include "runtime/eval/functions/Walk.h"

namespace torvelrules_46_0 {

// One unfilled occurrence refutes the result. Nothing is narrowed away, so empty positions take
// part too.
ValidationResult RuntimeController::allFieldsFilled(const State& state, References fields) const {
  const auto notFilled = [this](const RtInternalIdentifier& identifier, bool) { return !isFilled(identifier); };
  if (holds(anyOccurrence(state, fields, Narrowing::kNone, notFilled))) return ValidationResult::kKeinFehler;
  // The filter is asked for only on multiple references.
  const auto filtered = [](const FeldReferenz& field) { return field.istMehrfach() && field.getFilter(); };
  return weakenedIf(std::ranges::any_of(fields, filtered), ValidationResult::kWertFehler);
}

ValidationResult RuntimeController::anyFieldFilled(const State& state, References fields) const {
  const auto filled = [this](const RtInternalIdentifier& identifier, bool) { return isFilled(identifier); };
  return anyOccurrence(state, fields, Narrowing::kToExistingRows, filled);
}

bool RuntimeController::noneFilled(const State& state, References fields) const {
  return !holds(anyFieldFilled(state, fields));
}

// An occurrence that cannot be evaluated is not kMissing either, so it prevents the error just as
// a filled one does.
ValidationResult RuntimeController::allFieldsMissing(const State& state, References fields) const {
  const auto notMissing = [this](const RtInternalIdentifier& identifier, bool) {
    return fieldStatus(identifier, true) != FieldStatus::kMissing;
  };
  return omissionErrorIf(!holds(anyOccurrence(state, fields, Narrowing::kRelevantLayers, notMissing)));
}

ValidationResult RuntimeController::anyFieldMissing(const State& state, References fields) const {
  const auto missing = [this](const RtInternalIdentifier& identifier, bool) {
    return fieldStatus(identifier, true) == FieldStatus::kMissing;
  };
  return omissionErrorIf(holds(anyOccurrence(state, fields, Narrowing::kNone, missing)));
}

// Takes the first evaluable status as the yardstick and looks for a different one. For filled, not
// evaluable, filled, missing, the hit is the fourth.
ValidationResult RuntimeController::fieldsNotFilledTogether(const State& state, References fields) const {
  std::optional<FieldStatus> first;
  const auto differsFromFirst = [&](const RtInternalIdentifier& identifier, bool) {
    const FieldStatus status = confirmedStatus(identifier);
    if (status == FieldStatus::kNotEvaluable) return false;
    if (!first) first = status;
    return status != *first;
  };
  return omissionErrorIf(holds(anyOccurrence(state, fields, Narrowing::kNone, differsFromFirst)));
}

ValidationResult RuntimeController::moreThanOneFilled(const State& state, References fields) const {
  int count = 0;
  bool anyFiltered = false;
  const auto isSecondFilled = [&](const RtInternalIdentifier& identifier, bool filtered) {
    if (!isFilled(identifier)) return false;
    anyFiltered |= filtered;
    // Fires on the second filled occurrence, by which time anyFiltered covers both of them.
    return ++count == 2;
  };
  const ValidationResult result = anyOccurrence(state, fields, Narrowing::kToData, isSecondFilled);
  return weakenedIf(anyFiltered, result);
}

// Both ways of missing the count of one are tried in turn: nothing there at all, then at least two
// filled.
ValidationResult RuntimeController::notExactlyOneFilled(const State& state, References fields) const {
  const ValidationResult none = allFieldsMissing(state, fields);
  return holds(none) ? none : moreThanOneFilled(state, fields);
}

}  // namespace torvelrules_46_0
