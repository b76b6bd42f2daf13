/*
 * Finds repeated values, overlapping date ranges and repeated rows. Values and ranges are compared
 * with those already seen during a walk. Repeated rows are determined once for a whole index space
 * and kept in a cache that the caller owns; later calls just look up their own state in it.
 * Matches that involve a filter or missing cells give a weaker result than full matches.
 */
#include <algorithm>
#include <utility>

#include "runtime/base/Exceptions.h"
#include "runtime/base/dates/DatumBereich.h"
#include "runtime/data/meta/MetaQueries.h"
#include "runtime/data/store/FeldWerteSpeicher.h"
#include "runtime/eval/functions/RepetitionNotUniqueErrorCache.h"
#include "runtime/eval/functions/Walk.h"

namespace torvelrules_46_0 {
namespace {

using Cells = std::vector<std::optional<std::string>>;

/// The rows that differ from the state only on these layers and on its last.
IndexSpace rowsAround(const IterationState& state, std::span<const int> layers, const FeldWerteSpeicher& speicher,
                      int pruefEbene) {
  // Start and end are equal at first, which pins all layers to the state. For the state {2, 2, 3},
  // layer 1 with maximum 4 and a counter of 5, the space runs from {2, 1, 1} to {2, 4, 5}.
  std::vector<int> starts = state.getIndices();
  std::vector<int> ends = starts;
  const int layerCount = static_cast<int>(starts.size());
  const auto open = [&](int layer, int end) {
    // Layer 0 cannot be opened, so a state with a single layer is rejected as well.
    if (layer < 1 || layer >= layerCount) {
      throw faultyRuleSet("Ebene " + std::to_string(layer) + " ist keine Wiederholungsebene der Regel.");
    }
    starts[layer] = 1;
    ends[layer] = end;
  };
  // The end is computed before open() can reject the layer, so the 0 keeps a layer below 1 from
  // reaching the store as a negative number. The store counts layers from one lower.
  for (const int layer : layers) open(layer, layer < 1 ? 0 : speicher.getEbenenMaximum(layer - 1));
  open(layerCount - 1, speicher.getZaehler());
  return IndexSpace(std::move(starts), std::move(ends), &speicher.getIndexVektorRegister(), pruefEbene);
}

/// The same text for equal numbers. Zero is the one fraction that is not kept in lowest terms.
std::string canonicalText(const RationalNumber& number) { return number == 0 ? "0" : number.toString(); }

}  // namespace

ValidationResult RuntimeController::hasDuplicateValues(const State& state, References fields) const {
  ValueSet seen{.numeric = comparesNumbers(fields)};
  bool anyFiltered = false;
  const auto isRepeated = [&](const RtInternalIdentifier& identifier, bool filtered) {
    if (!isFilled(identifier)) return false;
    anyFiltered |= filtered;
    // A failed insertion means that the value was seen before.
    if (!seen.numeric) return !seen.texts.emplace(getText(identifier)).second;
    const YXORationalNumber number = getNumberValue(identifier);
    // Invalid numbers are neither stored nor reported as repeated.
    return !number.isInvalid() && !seen.numbers.insert(number).second;
  };
  const ValidationResult result = anyOccurrence(state, fields, Narrowing::kToData, isRepeated);
  // The flag covers all filled occurrences read so far, not just the two that match.
  return weakenedIf(anyFiltered, result);
}

DatumBereich RuntimeController::getDateRange(const RtInternalIdentifier& identifier) const {
  return DatumBereich(getDateRangeStart(identifier).getZeitpunkt(), getDateRangeEnd(identifier).getZeitpunkt());
}

ValidationResult RuntimeController::rangesOverlap(const State& state, References fields) const {
  std::vector<DatumBereich> seen;
  bool anyFiltered = false;
  for (const FeldReferenz& field : fields) {
    Walk walk(*this, field, state);
    walk.narrow(Narrowing::kToData);
    while (const RtInternalIdentifier* identifier = walk.next()) {
      if (!isFilled(*identifier)) continue;
      const DatumBereich range = getDateRange(*identifier);
      anyFiltered |= walk.isFiltered();
      // Compare first and store afterwards, otherwise the range would overlap with itself.
      if (range.ueberschneidetEinen(seen)) return weakenedIf(anyFiltered, ValidationResult::kWertFehler);
      seen.push_back(range);
    }
  }
  return ValidationResult::kKeinFehler;
}

// Checks the range at the current state against the others, not the others against each other.
ValidationResult RuntimeController::rangeOverlapsOthers(const State& state, const FeldReferenz& own,
                                                        References others) const {
  const RtInternalIdentifier ownIdentifier = FeldIteration(own, state).aktuellerIdentifier();
  if (!isFilled(ownIdentifier)) return ValidationResult::kKeinFehler;
  const DatumBereich ownRange = getDateRange(ownIdentifier);
  for (const FeldReferenz& other : others) {
    Walk walk(*this, other, state);
    walk.narrow(Narrowing::kToExistingRows);
    while (const RtInternalIdentifier* identifier = walk.next()) {
      if (isFilled(*identifier) && ownRange.ueberschneidet(getDateRange(*identifier))) {
        // Each walk answers for its own filter; a filter on another reference does not weaken this
        // hit.
        return weakenedIf(walk.isFiltered(), ValidationResult::kWertFehler);
      }
    }
  }
  return ValidationResult::kKeinFehler;
}

// The first call searches all rows and fills the cache. Its state, layers and pruefEbene fix the
// space searched, so a cache must be shared only by calls that mean the same space and fields.
ValidationResult RuntimeController::repetitionNotUnique(const State& state, References fields,
                                                        std::span<const int> layers,
                                                        RepetitionNotUniqueErrorCache& cache, int pruefEbene) const {
  if (!cache.istGefuellt()) {
    findRepeatedRows(rowsAround(state, layers, speicher_, pruefEbene), fields, cache);
    // Set after the search, so that an exception leaves the cache marked as unfilled.
    cache.setGefuellt();
  }
  return valueErrorIf(cache.hatWertfehlerPaar(state.getIndices())) ||
         omissionErrorIf(cache.hatAuslassungsPaar(state.getIndices()));
}

// Gives one cell per field, with an empty optional for a missing value. A row with a value that
// cannot be evaluated or an invalid number comes back with no cells at all.
Cells RuntimeController::readRow(const State& row, References fields) const {
  Cells cells;
  for (const FeldReferenz& field : fields) {
    const RtInternalIdentifier identifier = FeldIteration(field, row).aktuellerIdentifier();
    const FieldStatus status = fieldStatus(identifier);
    if (status == FieldStatus::kNotEvaluable) return {};
    if (status == FieldStatus::kMissing) {
      cells.emplace_back();
    } else if (isZahlFeld(field.getName(), meta_)) {
      const YXORationalNumber number = getNumberValue(identifier);
      if (number.isInvalid()) return {};
      // Cells are compared as text, so equal numbers need the same spelling.
      cells.emplace_back(canonicalText(number.getWert()));
    } else {
      cells.emplace_back(getText(identifier));
    }
  }
  return cells;
}

void RuntimeController::findRepeatedRows(const IndexSpace& rows, References fields,
                                         RepetitionNotUniqueErrorCache& cache) const {
  // Pairing each row with the first of its kind marks the same rows as comparing all pairs would.
  std::map<Cells, std::vector<int>> firstRows;
  // If rows 1, 2 and 4 are alike, the pairs are (1, 2) and (1, 4).
  rows.forEachState([&](const State& row) {
    const Cells cells = readRow(row, fields);
    const auto emptyCells = std::count(cells.begin(), cells.end(), std::nullopt);
    // Also true for a row without cells, as 0 equals 0, so unreadable rows are skipped together
    // with entirely empty ones.
    if (emptyCells == std::ssize(cells)) return;
    // Missing cells are part of the key, so they match just missing cells in the same place.
    const auto [first, isNew] = firstRows.try_emplace(cells, row.getIndices());
    if (isNew) return;
    // Equal keys have equally many empty cells, so the count of this row speaks for both. A match
    // that includes missing cells is recorded as an omission.
    if (emptyCells == 0) {
      cache.addWertfehlerPaar(first->second, row.getIndices());
    } else {
      cache.addAuslassungsPaar(first->second, row.getIndices());
    }
  });
}

}  // namespace torvelrules_46_0
