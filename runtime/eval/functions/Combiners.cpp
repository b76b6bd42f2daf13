/*
 * Folds numbers and dates into one aggregate and derives its flags from what was missing or
 * filtered out. `NumberCombiner` keeps the shared state and leaves the choice of value to its
 * subclasses, while the free functions run a whole collection through a new combiner.
 */
#include "runtime/eval/functions/Combiners.h"

namespace torvelrules_46_0 {
namespace {

// An empty collection gives the combiner's initial value: 0 for numbers, `YXODate::NONE` for
// dates.
template <typename Value, typename Values>
Value combineAll(const Values& values, Combiner<Value, Value>&& combiner) {
  for (const Value& value : values) combiner.add(value, nullptr, false);
  return combiner.result(false);
}

}  // namespace

void NumberCombiner::add(const YXORationalNumber& value, const IFormatDefinition* format, bool skipEmpty) {
  // Only a flagged 0 is taken for an empty field. A plain 0 is a value.
  if (skipEmpty && value.getWert() == 0 && (value.isExcluded() || value.isUncertain())) {
    flagIncomplete(format);
    return;
  }
  // `noValueYet_` must change after `combine`, which reads it to take the first value as it is.
  // Otherwise the maximum of -5 alone would be 0.
  current_ = combine(current_, value);
  noValueYet_ = false;
}

void NumberCombiner::flagIncomplete(const IFormatDefinition* format) {
  incomplete_ = true;
  mayBeSmaller_ = mayBeSmaller_ || missingMayDecrease(format);
}

YXORationalNumber NumberCombiner::result(bool filtered) const {
  if (filtered) return YXORationalNumber(current_.getWert(), NumberFlags::uncertainIf(true));
  if (!incomplete_) return current_;
  // A sum of 5 with a missing value that cannot be negative may be greater but not smaller.
  // Without any value, both are possible.
  return YXORationalNumber(current_.getWert(), {.mayBeGreater = noValueYet_ || missingMayIncrease(),
                                                .mayBeSmaller = noValueYet_ || mayBeSmaller_});
}

void FirstValueCombinerDate::add(const YXODate& value, const IFormatDefinition*, bool) {
  if (!first_.is_not_a_date_time()) return;
  first_ = value.getZeitpunkt();
  // Dates without a time point leave their flags too. Once one is found, later values change
  // nothing.
  seen_.empty |= value.isUncertain();
  seen_.excluded |= value.isExcluded();
}

YXODate FirstValueCombinerDate::result(bool filtered) const {
  if (seen_.excluded) return YXODate::EXCLUDED;
  // A gap matters only as long as no date was found.
  return YXODate(first_, {.empty = seen_.empty || filtered || (incomplete_ && first_.is_not_a_date_time())});
}

YXORationalNumber maxWert(const NumberSet& values) { return combineAll(values, MaxWertCombiner()); }
YXORationalNumber minWert(const NumberSet& values) { return combineAll(values, MinWertCombiner()); }
YXODate maxValue(std::span<const YXODate> values) { return combineAll(values, MaxValueCombiner()); }
YXODate minValue(std::span<const YXODate> values) { return combineAll(values, MinValueCombiner()); }

}  // namespace torvelrules_46_0
