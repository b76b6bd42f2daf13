#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/eval/references/FeldIteration.h"

namespace torvelrules_46_0 {

/// A walk over several fields of a repeated group: row by row, and within a row field by field.
class MehrfeldIteration {
 public:
  /// Throws `std::runtime_error` when the group has no occurrence.
  MehrfeldIteration(const FeldReferenz& gruppe, std::span<const FeldReferenz> felder, const IterationState& zustand);

  // The iterators point into the object.
  MehrfeldIteration(const MehrfeldIteration&) = delete;
  MehrfeldIteration& operator=(const MehrfeldIteration&) = delete;

  /// The number of the group's occurrences.
  std::int64_t combinationCount() const;

  /// Narrows the relevant layers to what the store holds, and starts the walk again.
  void vorbereiten(const FeldWerteSpeicher& speicher, const RelevantLayerBits& relevant);
  /// Whether `FeldIteration::pruefeAuswahlMitTemplate` holds for one of the fields.
  bool irgendeinAuswahlTreffer(const FeldWerteSpeicher& speicher, bool strikt) const;

  /// None once the walk is over.
  std::optional<RtInternalIdentifier> naechsterIdentifier();
  /// Skips the rest of the current row.
  void ueberspringeGruppe() { aktuellePosition_ = positionen_.size(); }

 private:
  /// Moves on to the next row and sets every field to its first occurrence there.
  void betreteNaechsteGruppe();

  IterationState zustand_;
  IndexSpace gruppenSpace_;
  IndexSpaceIterator gruppenIterator_;
  std::vector<FeldIteration> felder_;
  std::vector<FeldIterationsPosition> positionen_;
  std::size_t aktuellePosition_ = 0;
};

}  // namespace torvelrules_46_0
