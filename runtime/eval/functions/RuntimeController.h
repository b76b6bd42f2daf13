#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/ValidationLogger.h"
#include "runtime/base/ValidationResult.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/base/dates/DatumsGrenze.h"
#include "runtime/data/store/RelevantLayerBits.h"
#include "runtime/eval/functions/Occurrence.h"
#include "runtime/eval/functions/ValueSet.h"
#include "runtime/eval/values/YXODate.h"
#include "runtime/eval/values/YXORationalNumber.h"
#include "runtime/eval/values/YXOString.h"

namespace torvelrules_46_0 {

template <typename In, typename Out>
class Combiner;
class DatumBereich;
class FeldIteration;
class FeldWerteSpeicher;
class RepetitionNotUniqueErrorCache;

/// How a rule sees one occurrence of a field or container.
enum class FieldStatus {
  kFilled = 0,
  kMissing = 1,
  /// Its value failed the formal check, or a partial validation is not about it.
  kNotEvaluable = 2,
};

/// The rule functions that read the data of a run. Those that need only values are free functions, in Comparisons.h and
/// DateFunctions.h.
///
/// Nothing here reports a finding, and missing or unusable data never throws: it shows in the flags of a value, or as a
/// condition that does not hold. A condition that holds through a reference with a filter does so by an omission. What
/// throws is a reference that does not fit the iteration state.
class RuntimeController {
 public:
  using References = std::span<const FeldReferenz>;
  using State = IterationState;

  /// Borrows all five for its lifetime.
  RuntimeController(IErgebnis& ergebnis, FeldWerteSpeicher& speicher, ValidationLogger& logger,
                    const ValidierungsModus& modus, const IMetaDataValidierung& meta);
  RuntimeController(const RuntimeController&) = delete;
  RuntimeController& operator=(const RuntimeController&) = delete;
  virtual ~RuntimeController() = default;

  // The run and the status of an occurrence (RuntimeController.cpp).

  /// Told why the current rule is skipped.
  virtual void ruleNotEvaluated(std::string_view reason) = 0;
  /// Whether a rule may run: not when the fields that number the form copies are faulty.
  bool checkUsbIndexFields();

  ValidationLogger::Zeitpunkt startTime() const { return logger_.startTime(); }
  void logRuleTime(std::string_view rule, int occurrence, ValidationLogger::Zeitpunkt start) const {
    logger_.logRuleDuration(rule, occurrence, start);
  }

  ValidationLogger& getLogger() const { return logger_; }
  FeldWerteSpeicher& getStore() const { return speicher_; }
  int getHighestUsb() const;
  int getZaehler() const;
  int getLayerMaximum(int layer) const;

  /// The `strict` form also rejects the containers around a rejected value, so that they do not count as missing. It
  /// applies only to data types with the property "PfadDV".
  bool isEvaluable(const RtInternalIdentifier& identifier, bool strict = false) const;
  FieldStatus fieldStatus(const RtInternalIdentifier& identifier, bool strict = false) const;

  /// Cuts the open ranges down to what the data holds, and answers whether one reached further. With `relevantOnly`,
  /// the layers that a partial validation restricts stay as they are.
  bool limitRanges(FeldIteration& iteration, bool relevantOnly) const;

  // The value of one occurrence (RuntimeControllerValues.cpp).

  /// Empty when the occurrence is not evaluable. Lives as long as the store.
  std::string_view getText(const Occurrence& field) const;
  YXOString getStringValue(const Occurrence& field) const;
  YXORationalNumber getNumberValue(const Occurrence& field) const;
  /// As `getNumberValue`, for a caller who knows that the occurrence is evaluable.
  YXORationalNumber getNumberValueUnchecked(const RtInternalIdentifier& identifier) const;
  /// In characters.
  YXORationalNumber getLength(const Occurrence& field) const;
  /// The characters from `start` up to, not including, `end`; none when the text is shorter.
  YXOString getSubstring(const Occurrence& field, int start, int end) const;
  /// 0 unless the substring consists of digits.
  YXORationalNumber getSubstringNumber(const Occurrence& field, int start, int end) const;

  YXORationalNumber runde(const Occurrence& field, int places) const { return getNumberValue(field).runde(places); }
  YXORationalNumber rundeAuf(const Occurrence& field, int places) const {
    return getNumberValue(field).rundeAuf(places);
  }
  YXORationalNumber rundeAb(const Occurrence& field, int places) const { return getNumberValue(field).rundeAb(places); }
  YXORationalNumber abs(const Occurrence& field) const { return getNumberValue(field).abs(); }

  /// The outermost index; excluded unless the occurrence is filled.
  YXORationalNumber getFirstIndex(const Occurrence& field) const;
  /// The innermost index; excluded when the semantic index selects no occurrence there.
  YXORationalNumber getCurrentIndex(const Occurrence& field) const;
  /// How often the form occurs in one form copy. Excluded in a partial validation, as is `countBlocks`.
  YXORationalNumber countIndexValues(std::string_view form, int usb) const;
  /// The number of form copies.
  YXORationalNumber countBlocks() const;

  // Dates (RuntimeControllerDates.cpp).

  YXODate now() const { return YXODate(referenceTime_); }
  YXODate today() const;
  /// 1 January of the assessment year.
  YXODate getVeranlagungszeitraum() const;
  /// A partly known date counts from the start of its period. No content unless the field has a date format.
  YXODate getDateValue(const Occurrence& field) const;
  /// A partly known date counts from the `start` or else the end of its period; one of unknown year is excluded. Throws
  /// like `parseDate`.
  YXODate getDateValueWithFormat(const Occurrence& field, bool start, std::string_view pattern) const;
  YXODate dateFromText(std::string_view text, std::string_view pattern) const;
  /// No content unless the field has a date-range format.
  YXODate getDateRangeBoundary(const Occurrence& field, DatumsGrenze boundary) const;
  YXODate getDateRangeStart(const Occurrence& field) const { return getDateRangeBoundary(field, kPeriodenAnfang); }
  YXODate getDateRangeEnd(const Occurrence& field) const { return getDateRangeBoundary(field, kPeriodenEnde); }

  // Filled and missing (RuntimeControllerFilled.cpp). An occurrence that is not evaluable is neither.

  ValidationResult allFieldsFilled(const State& state, References fields) const;
  ValidationResult anyFieldFilled(const State& state, References fields) const;
  ValidationResult allFieldsMissing(const State& state, References fields) const;
  ValidationResult anyFieldMissing(const State& state, References fields) const;
  /// Some are filled and others missing.
  ValidationResult fieldsNotFilledTogether(const State& state, References fields) const;
  ValidationResult moreThanOneFilled(const State& state, References fields) const;
  ValidationResult notExactlyOneFilled(const State& state, References fields) const;
  bool noneFilled(const State& state, References fields) const;

  // The same tests under the names that rules use for containers.
  ValidationResult allContainersPresent(const State& state, References containers) const {
    return allFieldsFilled(state, containers);
  }
  ValidationResult anyContainerPresent(const State& state, References containers) const {
    return anyFieldFilled(state, containers);
  }
  ValidationResult allMissing(const State& state, References containers) const {
    return allFieldsMissing(state, containers);
  }
  ValidationResult anyMissing(const State& state, References containers) const {
    return anyFieldMissing(state, containers);
  }
  ValidationResult notFilledTogether(const State& state, References containers) const {
    return fieldsNotFilledTogether(state, containers);
  }

  // Aggregates (RuntimeControllerAggregates.cpp). Empty and unseen occurrences make the result uncertain; one that is
  // not evaluable makes it excluded. `Value` is `YXORationalNumber`, `YXOString` or `YXODate`.

  YXORationalNumber summe(const State& state, References fields) const;
  YXORationalNumber maxWert(const State& state, References fields) const;
  YXORationalNumber minWert(const State& state, References fields) const;
  YXODate maxValue(const State& state, References fields) const;
  YXODate minValue(const State& state, References fields) const;
  template <typename Value>
  Value firstValue(const State& state, References fields) const;
  template <typename Value>
  YXORationalNumber numberOfDifferentValues(const State& state, References fields) const;

  // Counting (RuntimeControllerCounting.cpp), with the same flags as the aggregates.

  YXORationalNumber countFilled(const State& state, References fields) const;
  /// The occurrences of each group in which one of its fields is filled.
  YXORationalNumber countFilledRows(const State& state,
                                    const std::map<FeldReferenz, std::vector<FeldReferenz>>& groups) const;
  YXORationalNumber countEqualText(std::string_view text, const State& state, References fields) const;
  YXORationalNumber countEqualNumber(const YXORationalNumber& number, const State& state, References fields) const;
  /// The greatest innermost index of a filled occurrence.
  YXORationalNumber maxFilledIndex(const State& state, References fields) const;
  /// Multiplies the occurrences of the first reference with those of the last, pair by pair.
  YXORationalNumber sumOfProducts(const State& state, References fields) const;

  // Membership (RuntimeControllerSets.cpp). Only filled occurrences are looked up.

  ValidationResult isInNumberSet(const Occurrence& field, const NumberSet& numbers) const;
  ValidationResult isInTextSet(const Occurrence& field, const std::set<YXOString>& texts) const;
  ValidationResult isNotInNumberList(const Occurrence& field, const NumberSet& numbers) const;
  ValidationResult isNotInTextList(const Occurrence& field, const std::set<YXOString>& texts) const;

  ValidationResult noneInSet(const State& state, References fields, const ValueSet& values) const;
  ValidationResult anyInSet(const State& state, References fields, const ValueSet& values) const;
  ValidationResult anyNotInSet(const State& state, References fields, const ValueSet& values) const;
  // Against a list, or the values of other fields; as numbers when the first of `fields` is a number field.
  ValidationResult noneInList(const State& state, References fields, const TextSet& list) const;
  ValidationResult anyInList(const State& state, References fields, const TextSet& list) const;
  ValidationResult anyNotInList(const State& state, References fields, const TextSet& list) const;
  ValidationResult noneInValuesOf(const State& state, References fields, References others) const;
  ValidationResult anyInValuesOf(const State& state, References fields, References others) const;
  ValidationResult anyNotInValuesOf(const State& state, References fields, References others) const;

  /// The first field's value is none of the keys that its enumeration files under these category values. Throws
  /// `std::out_of_range` without a field, and `std::runtime_error` when the field has no string format.
  ValidationResult valueNotInEnumeration(const State& state, References fields,
                                         std::span<const YXOString> categories) const;
  /// Neither holds unless the field is filled. Both throw `std::runtime_error` for an unknown type.
  ValidationResult isValidPredefined(const Occurrence& field, std::string_view type) const;
  ValidationResult isInvalidPredefined(const Occurrence& field, std::string_view type) const;

  // Uniqueness (RuntimeControllerUniqueness.cpp). The range tests throw `std::runtime_error` for a filled field that
  // holds no date range.

  ValidationResult hasDuplicateValues(const State& state, References fields) const;
  ValidationResult rangesOverlap(const State& state, References fields) const;
  /// `own` overlaps itself when it is among the others.
  ValidationResult rangeOverlapsOthers(const State& state, const FeldReferenz& own, References others) const;
  /// The row at the state agrees in all fields with another row. Rows differ in the positions `layers` of the state and
  /// in its last; `pruefEbene` goes to the existence test of their index space. The first call fills the cache. Throws
  /// `std::runtime_error` for a layer that is no repetition layer of the state.
  ValidationResult repetitionNotUnique(const State& state, References fields, std::span<const int> layers,
                                       RepetitionNotUniqueErrorCache& cache, int pruefEbene) const;

  // Numbering (RuntimeControllerNumbering.cpp). What needs all the data never holds in a partial validation.

  /// The row at position 2 of the state is filled and the one before it is not. Throws `std::runtime_error` for a
  /// shorter state.
  ValidationResult zeilenNichtAufsteigend(const State& state, References fields) const;
  ValidationResult blockNumbersNotContiguous(std::string_view form) const;
  ValidationResult occurrenceNumbersNotContiguous(std::string_view form, int usb) const;
  /// The filled occurrences are those of the rows 1 to n.
  ValidationResult filledNumbersContiguous(const State& state, References fields) const;
  /// `kJederIndex` stands for any occurrence or form copy. A semantic occurrence code is resolved through the state or
  /// the reference.
  ValidationResult containerOccurrenceExists(std::string_view form, int occurrence, int usb) const;
  ValidationResult containerOccurrenceExists(std::string_view form, int occurrence, int usb,
                                             const FeldReferenz& reference, const State& state) const;
  ValidationResult containerOccurrenceMissing(std::string_view form, int occurrence, int usb,
                                              const FeldReferenz& reference = {}, const State& state = {}) const;

 protected:
  /// One set bit for the form copies, and one for each layer of the deepest occurrence that is stored or that a partial
  /// validation is about.
  RelevantLayerBits initLayerBits() const;

  const IMetaDataValidierung& meta_;
  IErgebnis& ergebnis_;
  ValidationLogger& logger_;
  const ValidierungsModus& modus_;
  FeldWerteSpeicher& speicher_;
  /// Empty, and so no restriction, unless the run is a partial validation.
  RelevantLayerBits layerBits_;

 private:
  class Walk;
  enum class Narrowing;

  /// Holds at the first occurrence for which `test(identifier, filtered)` is true.
  template <typename Test>
  ValidationResult anyOccurrence(const State& state, References fields, Narrowing narrowing, Test test) const;

  bool isFilled(const RtInternalIdentifier& identifier) const {
    return fieldStatus(identifier) == FieldStatus::kFilled;
  }
  /// A stored value counts even where the strict form would reject it; a missing one has to pass the strict form.
  FieldStatus confirmedStatus(const RtInternalIdentifier& identifier) const;
  /// Whether the first reference names a number field.
  bool comparesNumbers(References fields) const;

  template <typename Value>
  Value getValue(const RtInternalIdentifier& identifier) const;
  template <typename In, typename Out>
  Out aggregate(const State& state, References fields, Combiner<In, Out>&& combiner) const;
  template <typename Predicate>
  YXORationalNumber countEqual(const State& state, References fields, Predicate isEqual) const;

  /// Holds when every occurrence is evaluable and each filled one passes `test`; by an omission when some are lacking.
  template <typename Test>
  ValidationResult everyValue(const State& state, References fields, Test test) const;
  ValueSet collectValues(const State& state, References fields) const;
  /// Adds the numbers, if the fields are compared by value.
  ValueSet forComparisonWith(References fields, ValueSet values) const;
  bool isAmong(const ValueSet& values, const RtInternalIdentifier& identifier) const;
  bool passesPredefined(const RtInternalIdentifier& identifier, std::string_view type) const;

  DatumBereich getDateRange(const RtInternalIdentifier& identifier) const;
  /// For each field a text that is the same for equal values, or none where the field is missing. A row with a field
  /// that is not evaluable, or with an invalid number, has no cells.
  std::vector<std::optional<std::string>> readRow(const State& row, References fields) const;
  void findRepeatedRows(const IndexSpace& rows, References fields, RepetitionNotUniqueErrorCache& cache) const;

  Zeitpunkt referenceTime_;
  bool pfadDV_;
};

}  // namespace torvelrules_46_0
