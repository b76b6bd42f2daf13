#pragma once

#include <cstdint>
#include <optional>

#include "runtime/eval/functions/Results.h"
#include "runtime/eval/functions/RuntimeController.h"
#include "runtime/eval/references/FeldIteration.h"

// How the rule functions get from references to occurrences. For the body of `RuntimeController` only.

namespace torvelrules_46_0 {

/// How far the open ranges of a reference are cut down to what the data holds.
enum class RuntimeController::Narrowing {
  kNone,
  /// Every layer. This loses no filled occurrence.
  kToData,
  /// As `kToData`, and the walk also skips rows that do not exist.
  kToExistingRows,
  /// The layers that a partial validation does not restrict.
  kRelevantLayers,
  /// As `kRelevantLayers`, but not the layer on which a field itself repeats.
  kRelevantGroups,
};

/// The occurrences of one reference. Ask and narrow first, then call `next`. A fixed reference costs no allocation.
class RuntimeController::Walk {
 public:
  /// Borrows all three.
  Walk(const RuntimeController& run, const FeldReferenz& reference, const State& state)
      : run_(run), reference_(reference), state_(state), fixed_(reference.getFesterIdentifier()) {
    if (!fixed_) iteration_.emplace(reference, state);
  }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  bool isFiltered() const { return reference_.getFilter() != nullptr; }
  /// The number of occurrences that the ranges allow.
  std::int64_t combinationCount() const { return iteration_ ? iteration_->combinationCount() : 1; }

  // What a partial validation cannot answer for.

  /// Some of the occurrences are not selected.
  bool exceedsSelection() const;
  /// The walk covers several form copies, and the selection leaves some copies out.
  bool missesFormCopies() const;
  /// The walk covers several form copies, and its own field is not selected in all.
  bool missesFormCopiesOfField() const;

  // The first two answer whether a range reached beyond the data.
  bool narrow(Narrowing narrowing);
  bool narrowFormCopies();
  void skipAbsentRows();

  /// Null at the end. Valid until the next call.
  const RtInternalIdentifier* next();

 private:
  bool coversFormCopies() const { return iteration_ && iteration_->ersteEbeneOffen(); }

  const RuntimeController& run_;
  const FeldReferenz& reference_;
  const State& state_;
  /// The only occurrence of a fixed reference, until it is handed out. Other references have an iteration.
  const RtInternalIdentifier* fixed_;
  std::optional<FeldIteration> iteration_;
  std::optional<FeldIterationsPosition> position_;
  std::optional<RtInternalIdentifier> current_;
};

template <typename Test>
ValidationResult RuntimeController::anyOccurrence(const State& state, References fields, Narrowing narrowing,
                                                  Test test) const {
  for (const FeldReferenz& field : fields) {
    if (!field.istMehrfach()) {
      if (test(*Occurrence(field, state), false)) return ValidationResult::kWertFehler;
      continue;
    }
    Walk walk(*this, field, state);
    walk.narrow(narrowing);
    while (const RtInternalIdentifier* identifier = walk.next()) {
      if (test(*identifier, walk.isFiltered())) return weakenedIf(walk.isFiltered(), ValidationResult::kWertFehler);
    }
  }
  return ValidationResult::kKeinFehler;
}

}  // namespace torvelrules_46_0
