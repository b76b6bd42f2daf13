/*
 * Counts and sums over the occurrences of rule fields, returning numbers that also say how far
 * they can be relied on. Most of the methods open one walk per field, check or narrow it, then
 * read the status of the occurrences it yields. An occurrence that cannot be evaluated ends the
 * method with EXCLUDED_ZERO instead of a partial result. Missing occurrences and filters do not
 * stop the work; they are gathered in flags that mark the final number as possibly greater or
 * smaller.
 */
#include <algorithm>
#include <cstdint>
#include <deque>

#include "runtime/eval/functions/Walk.h"
#include "runtime/eval/references/MehrfeldIteration.h"

namespace torvelrules_46_0 {
namespace {

/// A count may grow when occurrences are lacking, and may also shrink when it depends on a filter.
YXORationalNumber countOf(int count, bool incomplete, bool filtered = false) {
  // A filter sets both flags: countOf(2, false, true) is a 2 that may turn out greater or smaller,
  // while countOf(2, true) may just grow.
  return YXORationalNumber(count, {.mayBeGreater = incomplete || filtered, .mayBeSmaller = filtered});
}

}  // namespace

// Compares the filled occurrences with the number of combinations: 2 filled out of 3 gives a 2
// that may be greater, 3 out of 3 an exact 3 if no filter was involved.
YXORationalNumber RuntimeController::countFilled(const State& state, References fields) const {
  int count = 0;
  std::int64_t expected = 0;
  bool filtered = false;
  for (const FeldReferenz& field : fields) {
    Walk walk(*this, field, state);
    if (walk.missesFormCopies() || walk.exceedsSelection()) return YXORationalNumber::EXCLUDED_ZERO;
    // Taken before the walk is narrowed and absent rows are skipped, so positions left out below
    // still count as expected.
    expected += walk.combinationCount();
    walk.narrow(Narrowing::kRelevantLayers);
    walk.skipAbsentRows();
    while (const RtInternalIdentifier* identifier = walk.next()) {
      const FieldStatus status = confirmedStatus(*identifier);
      if (status == FieldStatus::kNotEvaluable) return YXORationalNumber::EXCLUDED_ZERO;
      if (status == FieldStatus::kMissing) continue;
      ++count;
      // Set on a filled occurrence, so a filtered walk that finds nothing filled does not make the
      // count shrinkable.
      filtered |= walk.isFiltered();
    }
  }
  return countOf(count, count < expected, filtered);
}

// Counts a row once however many of its fields are filled. The group is a multiple reference that
// is iterated together with its fields.
YXORationalNumber RuntimeController::countFilledRows(
    const State& state, const std::map<FeldReferenz, std::vector<FeldReferenz>>& groups) const {
  int count = 0;
  std::int64_t expected = 0;
  for (const auto& [group, fields] : groups) {
    MehrfeldIteration rows(group, fields, state);
    if (layerBits_.isRestricted() && rows.irgendeinAuswahlTreffer(speicher_, false)) {
      return YXORationalNumber::EXCLUDED_ZERO;
    }
    expected += rows.combinationCount();
    rows.vorbereiten(speicher_, layerBits_);
    while (const std::optional<RtInternalIdentifier> identifier = rows.naechsterIdentifier()) {
      const FieldStatus status = fieldStatus(*identifier);
      // One such field excludes the whole count, not just its own group.
      if (status == FieldStatus::kNotEvaluable) return YXORationalNumber::EXCLUDED_ZERO;
      if (status == FieldStatus::kMissing) continue;
      ++count;
      // The first filled field settles the row; without the skip, a row with two filled fields
      // would count twice.
      rows.ueberspringeGruppe();
    }
  }
  return countOf(count, count < expected);
}

// Counts the matches among filled occurrences. A missing one might still match, so the values 5,
// missing, 5, 7 compared with 5 give a 2 that may be greater. The count may also be smaller once a
// match comes from a filtered walk.
template <typename Predicate>
YXORationalNumber RuntimeController::countEqual(const State& state, References fields, Predicate isEqual) const {
  int count = 0;
  bool incomplete = false;
  bool filtered = false;
  for (const FeldReferenz& field : fields) {
    Walk walk(*this, field, state);
    if (walk.missesFormCopies()) return YXORationalNumber::EXCLUDED_ZERO;
    // The operator |= evaluates its right side even when the flag is already set, which matters
    // because narrow() also changes the walk.
    incomplete |= walk.narrow(Narrowing::kRelevantLayers) || walk.isFiltered();
    while (const RtInternalIdentifier* identifier = walk.next()) {
      const FieldStatus status = fieldStatus(*identifier);
      if (status == FieldStatus::kNotEvaluable) return YXORationalNumber::EXCLUDED_ZERO;
      if (status == FieldStatus::kMissing) {
        incomplete = true;
      } else if (isEqual(*identifier)) {
        ++count;
        filtered |= walk.isFiltered();
      }
    }
  }
  return countOf(count, incomplete, filtered);
}

YXORationalNumber RuntimeController::countEqualText(std::string_view text, const State& state,
                                                    References fields) const {
  return countEqual(state, fields, [&](const RtInternalIdentifier& field) { return getText(field) == text; });
}

YXORationalNumber RuntimeController::countEqualNumber(const YXORationalNumber& number, const State& state,
                                                      References fields) const {
  return countEqual(state, fields, [&](const RtInternalIdentifier& field) { return getNumberValue(field) == number; });
}

// Finds the highest filled index. With occurrences 1 to 5 of which 1 and 3 are filled, the result
// is 3 and may be greater, since 3 < 5; with none filled it is 0.
YXORationalNumber RuntimeController::maxFilledIndex(const State& state, References fields) const {
  int maxFilled = 0;
  int maxPossible = 0;
  for (const FeldReferenz& field : fields) {
    Walk walk(*this, field, state);
    int index = 0;
    while (const RtInternalIdentifier* identifier = walk.next()) {
      const FieldStatus status = fieldStatus(*identifier);
      if (status == FieldStatus::kNotEvaluable) return YXORationalNumber::EXCLUDED_ZERO;
      index = Occurrence(*identifier).getLastIndex();
      if (status == FieldStatus::kFilled) maxFilled = std::max(maxFilled, index);
    }
    // Here index belongs to the last occurrence visited, filled or not, and is 0 if the walk
    // yielded none.
    maxPossible = std::max(maxPossible, index);
  }
  return countOf(maxFilled, maxFilled < maxPossible);
}

// Multiplies the values of the first and the last reference pairwise and adds the products. With a
// single reference both ends are the same walk, so the values 2, 3, 4, 5 give 2*3 + 4*5 = 26.
YXORationalNumber RuntimeController::sumOfProducts(const State& state, References fields) const {
  YXORationalNumber sum(0);
  if (fields.empty()) return sum;

  bool incomplete = false;
  // A deque builds the walks in place and does not relocate them as it grows.
  std::deque<Walk> walks;
  for (const FeldReferenz& field : fields) {
    Walk& walk = walks.emplace_back(*this, field, state);
    incomplete |= walk.narrow(Narrowing::kRelevantLayers) || walk.isFiltered();
  }
  while (const RtInternalIdentifier* next = walks.front().next()) {
    // A copy, because a single reference supplies both factors.
    const RtInternalIdentifier left = *next;
    const RtInternalIdentifier* right = walks.back().next();
    // The sum ends with the shorter walk; a left factor without a partner is dropped.
    if (!right) break;
    if (!isEvaluable(left) || !isEvaluable(*right)) return YXORationalNumber::EXCLUDED_ZERO;
    sum = sum + getNumberValueUnchecked(left) * getNumberValueUnchecked(*right);
  }
  return incomplete ? YXORationalNumber(sum.getWert(), NumberFlags::uncertainIf(true)) : sum;
}

}  // namespace torvelrules_46_0
