/*
 * Checks that rows, form copies and occurrences are numbered without gaps, and whether a given
 * occurrence of a form exists. The gap checks collect numbers in a set and share one test on it.
 * The existence checks look into the index values of the store, after semantic codes have been
 * turned into plain numbers. Several checks report nothing while the layers are restricted.
 */
#include <algorithm>
#include <set>

#include "runtime/data/store/FeldWerteSpeicher.h"
#include "runtime/eval/functions/Walk.h"

namespace torvelrules_46_0 {
namespace {

/// Whether the numbers do not run from 1 to their count.
bool hasGap(const std::set<int>& numbers) {
  // Distinct numbers from 1 up are gapless exactly when the largest equals their count: {1, 2, 4}
  // has largest 4 but size 3. This relies on no number being below 1.
  return !numbers.empty() && *numbers.rbegin() != static_cast<int>(numbers.size());
}

/// The occurrence that a semantic code selects in a form copy; other numbers, and a code without a key, stay as is.
int resolveOccurrence(const FeldWerteSpeicher& speicher, std::string_view form, int occurrence, int usb,
                      const FeldReferenz& reference, const IterationState& state) {
  // The value comes from the state, so an empty state leaves the code unresolved.
  if (occurrence == kSemantischeEbene && !state.isEmpty()) {
    return speicher.getIndexfeldEintrag(form, usb, state.getSemanticValue());
  }
  if (occurrence == kSemantischerIndex && !reference.istLeer()) {
    const SemanticIndexSpec key = reference.getTemplate().aufloesen(state);
    if (!key.isEmpty()) return speicher.getIndexfeldEintrag(form, usb, speicher.getSemanticIndexText(key));
  }
  return occurrence;
}

}  // namespace

// Reports a row with content whose predecessor is entirely missing, for example row 3 filled and
// row 2 empty. A single field of the previous row with another status is enough to prevent the
// error.
ValidationResult RuntimeController::zeilenNichtAufsteigend(const State& state, References fields) const {
  if (logger_.isDebugEnabled()) logger_.debug("zeilenNichtAufsteigend");
  const int row = state.getIndex(2);
  // Row 1 has no predecessor, and the subtraction below would yield index 0.
  if (row == 1 || noneFilled(state, fields)) return ValidationResult::kKeinFehler;

  const State previous({state.getIndex(0), state.getIndex(1), row - 1});
  return omissionErrorIf(std::ranges::all_of(fields, [&](const FeldReferenz& field) {
    return fieldStatus(FeldIteration(field, previous).aktuellerIdentifier(), true) == FieldStatus::kMissing;
  }));
}

ValidationResult RuntimeController::blockNumbersNotContiguous(std::string_view form) const {
  const FeldWerteSpeicher::IndexWerte* copies = speicher_.getIndexWerte(form);
  if (layerBits_.isRestricted() || !copies) return ValidationResult::kKeinFehler;
  // The assigned numbers never have a gap, so it is the user's own that count.
  std::set<int> numbers;
  for (const auto& [assigned, delivered] : speicher_.getUsbZuordnung().getUsbMap()) {
    // The form is looked up by assigned number but the delivered one is collected: copies assigned
    // 1 and 2 that were delivered as 1 and 3 have a gap.
    if (copies->contains(assigned)) numbers.insert(delivered);
  }
  return omissionErrorIf(hasGap(numbers));
}

ValidationResult RuntimeController::occurrenceNumbersNotContiguous(std::string_view form, int usb) const {
  const FeldWerteSpeicher::IndexWerte* copies = speicher_.getIndexWerte(form);
  // The order of the conditions matters: the pointer and the presence of the copy are checked
  // before at(usb) is reached.
  return omissionErrorIf(!layerBits_.isRestricted() && copies && copies->contains(usb) && hasGap(copies->at(usb)));
}

// Reports the error when the numbers are in order, the reverse of the checks above.
ValidationResult RuntimeController::filledNumbersContiguous(const State& state, References fields) const {
  std::set<int> rows;
  const auto collectUnlessExcluded = [&](const RtInternalIdentifier& identifier, bool) {
    const FieldStatus status = fieldStatus(identifier);
    // Collecting is a side effect of the search. Several filled fields in one row add its number
    // once.
    if (status == FieldStatus::kFilled) rows.insert(Occurrence(identifier).getIndex(1));
    // A hit therefore means that an occurrence was not evaluable, which suppresses the result.
    return status == FieldStatus::kNotEvaluable;
  };
  const bool excluded = holds(anyOccurrence(state, fields, Narrowing::kNone, collectUnlessExcluded));
  // An empty set has no gap by definition, so it must be ruled out separately.
  return omissionErrorIf(!excluded && !rows.empty() && !hasGap(rows));
}

// kJederIndex is a wildcard for either number. With a wildcard occurrence the copy itself
// suffices, whatever occurrences it holds.
ValidationResult RuntimeController::containerOccurrenceExists(std::string_view form, int occurrence, int usb) const {
  const FeldWerteSpeicher::IndexWerte* copies = speicher_.getIndexWerte(form);
  return valueErrorIf(copies && std::ranges::any_of(*copies, [&](const auto& copy) {
                        return (usb == kJederIndex || usb == copy.first) &&
                               (occurrence == kJederIndex || copy.second.contains(occurrence));
                      }));
}

// Resolves the occurrence first, then asks the plain overload. With a wildcard or absent copy the
// code is passed on unchanged.
ValidationResult RuntimeController::containerOccurrenceExists(std::string_view form, int occurrence, int usb,
                                                              const FeldReferenz& reference, const State& state) const {
  // A semantic code is resolved only within a given form copy that exists.
  if (usb != kJederIndex && holds(containerOccurrenceExists(form, kJederIndex, usb))) {
    occurrence = resolveOccurrence(speicher_, form, occurrence, usb, reference, state);
  }
  return containerOccurrenceExists(form, occurrence, usb);
}

ValidationResult RuntimeController::containerOccurrenceMissing(std::string_view form, int occurrence, int usb,
                                                               const FeldReferenz& reference,
                                                               const State& state) const {
  return omissionErrorIf(!layerBits_.isRestricted() &&
                         !holds(containerOccurrenceExists(form, occurrence, usb, reference, state)));
}

}  // namespace torvelrules_46_0
