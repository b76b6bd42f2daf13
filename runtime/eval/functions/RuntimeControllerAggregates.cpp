/*
 * Computes sums, extremes, first values and distinct counts through one shared loop. The public
 * methods differ only in the combiner they hand to aggregate, which walks the occurrences of each
 * reference, reads each value through getValue and feeds it to the combiner. Each call builds a
 * new combiner, so no state passes from one aggregate to the next.
 */
#include <cstdint>
#include <type_traits>

#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/eval/functions/Combiners.h"
#include "runtime/eval/functions/Walk.h"

namespace torvelrules_46_0 {

// Picks the reader by the type that the combiner takes in; anything but a number or a date is read
// as text. The identifier converts to an Occurrence that merely borrows it.
template <typename Value>
Value RuntimeController::getValue(const RtInternalIdentifier& identifier) const {
  if constexpr (std::is_same_v<Value, YXORationalNumber>) {
    return getNumberValue(identifier);
  } else if constexpr (std::is_same_v<Value, YXODate>) {
    return getDateValue(identifier);
  } else {
    return getStringValue(identifier);
  }
}

// Leaves at once with the excluded result when an occurrence is not evaluable, whatever was added
// before. Without fields, the result is that of an untouched combiner.
template <typename In, typename Out>
Out RuntimeController::aggregate(const State& state, References fields, Combiner<In, Out>&& combiner) const {
  bool filtered = false;
  for (const FeldReferenz& field : fields) {
    Walk walk(*this, field, state);
    const IFormatDefinition* format = meta_.getFormatDefinition(field.getName());
    // Taken before any narrowing, so that what narrowing and skipping leave out can be noticed.
    // With 5 combinations and 3 visited, 2 remain unseen and the result is flagged incomplete.
    std::int64_t unseen = walk.combinationCount();
    filtered |= walk.isFiltered();

    // Read before narrowFormCopies changes the walk. If form copies are cut off, this decides
    // between an excluded result and one that is only incomplete.
    const bool missesFormCopies = walk.missesFormCopiesOfField();
    if (walk.narrowFormCopies()) {
      if (missesFormCopies) return combiner.excludedResult();
      combiner.flagIncomplete(format);
    }
    if (walk.narrow(Narrowing::kRelevantLayers)) combiner.flagIncomplete(format);
    // A positional combiner is also given the absent rows, and neither the selection test nor the
    // unseen count applies to it.
    if (!combiner.isPositional()) {
      walk.skipAbsentRows();
      if (walk.exceedsSelection()) return combiner.excludedResult();
    }

    for (; const RtInternalIdentifier* identifier = walk.next(); --unseen) {
      if (!isEvaluable(*identifier)) return combiner.excludedResult();
      combiner.add(getValue<In>(*identifier), format, true);
    }
    if (unseen > 0 && !combiner.isPositional()) combiner.flagIncomplete(format);
  }
  // One filtered reference among the fields is enough to mark the whole result.
  return combiner.result(filtered);
}

YXORationalNumber RuntimeController::summe(const State& state, References fields) const {
  return aggregate(state, fields, SummeCombiner());
}

YXORationalNumber RuntimeController::maxWert(const State& state, References fields) const {
  return aggregate(state, fields, MaxWertCombiner());
}

YXORationalNumber RuntimeController::minWert(const State& state, References fields) const {
  return aggregate(state, fields, MinWertCombiner());
}

YXODate RuntimeController::maxValue(const State& state, References fields) const {
  return aggregate(state, fields, MaxValueCombiner());
}

YXODate RuntimeController::minValue(const State& state, References fields) const {
  return aggregate(state, fields, MinValueCombiner());
}

// The walk does not stop at the first value found, so a later occurrence that is not evaluable
// still excludes the result.
template <typename Value>
Value RuntimeController::firstValue(const State& state, References fields) const {
  if constexpr (std::is_same_v<Value, YXORationalNumber>) {
    return aggregate(state, fields, FirstValueCombinerNumber());
  } else if constexpr (std::is_same_v<Value, YXODate>) {
    return aggregate(state, fields, FirstValueCombinerDate());
  } else {
    return aggregate(state, fields, FirstValueCombinerString());
  }
}

template <typename Value>
YXORationalNumber RuntimeController::numberOfDifferentValues(const State& state, References fields) const {
  return aggregate(state, fields, NumberOfDifferentValuesCombiner<Value>());
}

// The template bodies are visible only in this source file, so other files can link only against
// the types instantiated here. A further value type needs its own line.
template YXORationalNumber RuntimeController::firstValue<YXORationalNumber>(const State&, References) const;
template YXODate RuntimeController::firstValue<YXODate>(const State&, References) const;
template YXOString RuntimeController::firstValue<YXOString>(const State&, References) const;
template YXORationalNumber RuntimeController::numberOfDifferentValues<YXORationalNumber>(const State&,
                                                                                         References) const;
template YXORationalNumber RuntimeController::numberOfDifferentValues<YXODate>(const State&, References) const;
template YXORationalNumber RuntimeController::numberOfDifferentValues<YXOString>(const State&, References) const;

}  // namespace torvelrules_46_0
