/*
 * Tests field values against sets, lists, enumerations, predefined formats and the values of other
 * fields. The comparisons between fields run in three stages: values are gathered into a ValueSet,
 * forComparisonWith prepares it for text or number comparison, and noneInSet, anyInSet or
 * anyNotInSet then walks the tested fields. The flags failed and incomplete travel with the set,
 * so that gaps in the gathered values suppress or weaken the result.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/base/Exceptions.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/checks/formats/FormatDefinitionString.h"
#include "runtime/checks/formats/FormatDefinitionVordefiniert.h"
#include "runtime/eval/functions/Comparisons.h"
#include "runtime/eval/functions/Walk.h"

namespace torvelrules_46_0 {
namespace {

bool hasCertainElement(const NumberSet& numbers, std::string_view text) {
  const YXORationalNumber value(text);
  const auto found = numbers.find(value);
  // The search goes by the order of the set, so equality is confirmed separately. An uncertain
  // element does not count as a match.
  return found != numbers.end() && *found == value && isCertain(*found);
}

}  // namespace

ValidationResult RuntimeController::isInNumberSet(const Occurrence& field, const NumberSet& numbers) const {
  const std::string_view text = getText(field);
  return valueErrorIf(!text.empty() && hasCertainElement(numbers, text));
}

ValidationResult RuntimeController::isInTextSet(const Occurrence& field, const std::set<YXOString>& texts) const {
  const YXOString value = getStringValue(field);
  return valueErrorIf(value.hasContent() && texts.contains(value));
}

// An excluded number in the list suppresses the error altogether, because the field might have
// matched it. Uncertain numbers do not suppress it but are passed on to errorIf.
ValidationResult RuntimeController::isNotInNumberList(const Occurrence& field, const NumberSet& numbers) const {
  const std::string_view text = getText(field);
  if (text.empty() || std::ranges::any_of(numbers, &YXORationalNumber::isExcluded)) {
    return ValidationResult::kKeinFehler;
  }
  return errorIf(!hasCertainElement(numbers, text), std::ranges::any_of(numbers, &YXORationalNumber::isUncertain));
}

ValidationResult RuntimeController::isNotInTextList(const Occurrence& field, const std::set<YXOString>& texts) const {
  const YXOString value = getStringValue(field);
  if (!value.hasContent() || texts.contains(value)) return ValidationResult::kKeinFehler;
  // Reached when the value matches nothing in the list. The first unusable text in set order then
  // decides: an excluded one gives no error, any other an omission error.
  const auto unusable = std::ranges::find_if(texts, isUnusable);
  return unusable == texts.end() ? ValidationResult::kWertFehler : omissionErrorIf(!unusable->isExcluded());
}

// Succeeds if the test holds for all values present. A missing occurrence, a narrowing that
// reports a loss or a filter weakens the success; a failed test or an occurrence that cannot be
// evaluated ends it with no error. Without any occurrence there is nothing to refute, so the
// result is still an error.
template <typename Test>
ValidationResult RuntimeController::everyValue(const State& state, References fields, Test test) const {
  bool incomplete = false;
  for (const FeldReferenz& field : fields) {
    Walk walk(*this, field, state);
    if (walk.missesFormCopiesOfField()) return ValidationResult::kKeinFehler;
    // narrow() must run for each field, and |= ensures that even after the flag is set.
    incomplete |= walk.narrow(Narrowing::kRelevantGroups) || walk.isFiltered();
    while (const RtInternalIdentifier* identifier = walk.next()) {
      const FieldStatus status = fieldStatus(*identifier);
      if (status == FieldStatus::kMissing) {
        incomplete = true;
      } else if (status == FieldStatus::kNotEvaluable || !test(*identifier)) {
        return ValidationResult::kKeinFehler;
      }
    }
  }
  return weakenedIf(incomplete, ValidationResult::kWertFehler);
}

// Uses everyValue as a loop whose test accepts everything, so it fails just for lacking form
// copies or values that cannot be evaluated.
ValueSet RuntimeController::collectValues(const State& state, References fields) const {
  ValueSet values;
  const ValidationResult collected = everyValue(state, fields, [&](const RtInternalIdentifier& identifier) {
    values.texts.emplace(getText(identifier));
    return true;
  });
  // After a failure the texts hold what was read up to that point, so users of the set must look
  // at this flag first.
  values.failed = !holds(collected);
  // The weakened form of the value error is the sign that something was missing or filtered.
  values.incomplete = collected == ValidationResult::kAuslassungsFehler;
  return values;
}

// The tested fields, not the source of the values, decide whether numbers are compared. Call this
// before isAmong, which reads numeric and numbers.
ValueSet RuntimeController::forComparisonWith(References fields, ValueSet values) const {
  values.numeric = comparesNumbers(fields);
  if (values.numeric) {
    for (const std::string& text : values.texts) values.numbers.emplace(text);
  }
  return values;
}

// In a numeric comparison an invalid number is among nothing, so noneInSet and anyNotInSet treat
// it as outside.
bool RuntimeController::isAmong(const ValueSet& values, const RtInternalIdentifier& identifier) const {
  if (!values.numeric) return values.texts.contains(getText(identifier));
  const YXORationalNumber number = getNumberValue(identifier);
  return !number.isInvalid() && values.numbers.contains(number);
}

// One value inside the set is enough for no error. Gaps on either side weaken the result: in the
// set through incomplete, in the fields through everyValue.
ValidationResult RuntimeController::noneInSet(const State& state, References fields, const ValueSet& values) const {
  if (values.failed) return ValidationResult::kKeinFehler;
  const auto outside = [&](const RtInternalIdentifier& identifier) { return !isAmong(values, identifier); };
  return weakenedIf(values.incomplete, everyValue(state, fields, outside));
}

ValidationResult RuntimeController::anyInSet(const State& state, References fields, const ValueSet& values) const {
  // There is no check of failed here; the callers in this file pass sets that were not built by
  // collectValues.
  if (values.empty()) return ValidationResult::kKeinFehler;
  const auto inside = [&](const RtInternalIdentifier& identifier, bool) {
    return isFilled(identifier) && isAmong(values, identifier);
  };
  return weakenedIf(values.incomplete, anyOccurrence(state, fields, Narrowing::kToData, inside));
}

ValidationResult RuntimeController::anyNotInSet(const State& state, References fields, const ValueSet& values) const {
  // With an unreadable value in the set, no field value can be said to be outside it.
  if (values.failed) return ValidationResult::kKeinFehler;
  const auto outside = [&](const RtInternalIdentifier& identifier, bool) {
    return isFilled(identifier) && !isAmong(values, identifier);
  };
  return weakenedIf(values.incomplete, anyOccurrence(state, fields, Narrowing::kToData, outside));
}

ValidationResult RuntimeController::noneInList(const State& state, References fields, const TextSet& list) const {
  return noneInSet(state, fields, forComparisonWith(fields, {.texts = list}));
}

ValidationResult RuntimeController::anyInList(const State& state, References fields, const TextSet& list) const {
  return anyInSet(state, fields, forComparisonWith(fields, {.texts = list}));
}

ValidationResult RuntimeController::anyNotInList(const State& state, References fields, const TextSet& list) const {
  return anyNotInSet(state, fields, forComparisonWith(fields, {.texts = list}));
}

ValidationResult RuntimeController::noneInValuesOf(const State& state, References fields, References others) const {
  return noneInSet(state, fields, forComparisonWith(fields, collectValues(state, others)));
}

// Gathers the values with its own walk, since collectValues would fail on an occurrence that
// cannot be evaluated; here such occurrences are skipped.
ValidationResult RuntimeController::anyInValuesOf(const State& state, References fields, References others) const {
  // A match stands whatever the missing values are, so unlike in `collectValues` only a filter matters.
  ValueSet values;
  for (const FeldReferenz& other : others) {
    Walk walk(*this, other, state);
    walk.narrow(Narrowing::kToExistingRows);
    while (const RtInternalIdentifier* identifier = walk.next()) {
      if (!isFilled(*identifier)) continue;
      values.texts.emplace(getText(*identifier));
      // A filtered walk matters once it has contributed a value.
      values.incomplete |= walk.isFiltered();
    }
  }
  return anyInSet(state, fields, forComparisonWith(fields, std::move(values)));
}

ValidationResult RuntimeController::anyNotInValuesOf(const State& state, References fields, References others) const {
  // Without a filled field nothing can be outside, so the other fields need not be read.
  if (noneFilled(state, fields)) return ValidationResult::kKeinFehler;
  return anyNotInSet(state, fields, forComparisonWith(fields, collectValues(state, others)));
}

ValidationResult RuntimeController::valueNotInEnumeration(const State& state, References fields,
                                                          std::span<const YXOString> categories) const {
  std::vector<std::string> categoryTexts;
  for (const YXOString& category : categories) {
    // A single category without a usable value ends the check.
    if (!holds(testFilledValue(category))) return ValidationResult::kKeinFehler;
    categoryTexts.emplace_back(category.getText());
  }
  // Must precede front(), which is undefined on an empty list. Just the first field is examined.
  if (fields.empty()) throw std::out_of_range("Fehlerhafte Codeerzeugung: Die Liste der Felder ist leer.");
  const FeldReferenz& field = fields.front();
  const YXOString value = getStringValue({field, state});
  if (isUnusable(value)) return ValidationResult::kKeinFehler;

  const IFormatDefinition* format = meta_.getFormatDefinition(field.getName());
  const FormatDefinitionString* enumeration = format ? format->asString() : nullptr;
  // A field without an enumeration format is a mistake in the rules rather than in the data, hence
  // an exception and not a result.
  if (!enumeration) throw faultyRuleSet("'" + field.getName() + "' ist keine Enumeration.");
  return valueErrorIf(!enumeration->lookupEnumeration(categoryTexts).contains(std::string(value.getText())));
}

bool RuntimeController::passesPredefined(const RtInternalIdentifier& identifier, std::string_view type) const {
  // Passed as minimum and maximum, so that just the type is tested.
  constexpr int kAnyLength = -1;
  const FormatDefinitionVordefiniert format(kAnyLength, kAnyLength, type);
  return format.pruefeWert(getText(identifier), modus_.defdatenSteuernummer) == FormalErgebnis::kGueltig;
}

ValidationResult RuntimeController::isValidPredefined(const Occurrence& field, std::string_view type) const {
  return valueErrorIf(isFilled(*field) && passesPredefined(*field, type));
}

// Not the plain negation of isValidPredefined: an unfilled field gives an error in neither.
ValidationResult RuntimeController::isInvalidPredefined(const Occurrence& field, std::string_view type) const {
  return valueErrorIf(isFilled(*field) && !passesPredefined(*field, type));
}

}  // namespace torvelrules_46_0
