#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "runtime/data/iteration/IndexSpace.h"
#include "runtime/data/iteration/IterationState.h"
#include "runtime/eval/references/SemanticIndexTemplate.h"

namespace torvelrules_46_0 {

class FeldIterationsPosition;
class FeldWerteSpeicher;
class RelevantLayerBits;

/// The occurrences of one reference at an iteration state. Narrow it first, then walk it with a `position`. Layer 0 is
/// that of the form copies.
class FeldIteration {
 public:
  /// The arguments are copied, but not the state's parent.
  explicit FeldIteration(const FeldReferenz& referenz, const IterationState& zustand = {});
  FeldIteration(const RtInternalIdentifier& identifier, const IterationState& zustand);

  const std::string& getName() const { return name_; }
  bool istFeld() const { return istFeld_; }
  std::int64_t combinationCount() const;
  int layerCount() const;
  /// Whether there is such a layer and it covers several occurrences.
  bool istOffen(int ebene) const;
  bool ersteEbeneOffen() const { return istOffen(0); }

  /// Fixes a layer. Throws `std::runtime_error` when there is no such layer.
  void setzeEbene(int ebene, int index);

  // Each of these lowers the end of open layers, never below their start, and answers whether an end moved.

  bool beschraenkeEbene(int ebene, int max);
  /// To the highest form copy.
  bool beschraenkeUsb(const FeldWerteSpeicher& speicher);
  /// To the highest last index of any field.
  bool beschraenkeLetzteEbene(const FeldWerteSpeicher& speicher);
  /// Every relevant layer from `abEbene` on, to the highest index that the store has there.
  bool beschraenkeAufSpeicher(const FeldWerteSpeicher& speicher, const RelevantLayerBits& relevant, int abEbene);
  /// The same, but not the layer on which a field itself repeats.
  bool beschraenkeContainerEbenen(const FeldWerteSpeicher& speicher, const RelevantLayerBits& relevant, int abEbene);

  /// Lets the walk over a large space skip rows that the store does not have; answers whether it will.
  bool aktiviereExistenzpruefung(const FeldWerteSpeicher& speicher);

  /// The first occurrence. Throws `std::runtime_error` when there is none.
  RtInternalIdentifier aktuellerIdentifier() const;
  /// A walk from the first occurrence on. The iteration must stay where it is while the position lives.
  FeldIterationsPosition position() const;

  /// Whether one of the identifier's concrete indexes lies outside its layer's range.
  bool liegtAusserhalb(const RtInternalIdentifier& identifier) const;
  /// Whether one of the identifiers names a particular occurrence on an open layer.
  bool nutztOffeneEbene(const std::set<RtInternalIdentifier>& identifiers) const;
  /// Whether a partial validation's selection for `feldName` fails to cover all occurrences of the iteration.
  bool pruefeAuswahl(const FeldWerteSpeicher& speicher, const std::string& feldName, bool strikt) const;
  /// `pruefeAuswahl` for the iteration's own field, and for the field that gives its semantic index.
  bool pruefeAuswahlMitTemplate(const FeldWerteSpeicher& speicher, bool strikt) const;

 private:
  friend class FeldIterationsPosition;

  bool nutztOffeneEbene(const RtInternalIdentifier& identifier) const;

  std::string name_;
  // On the heap, because the space points to it.
  std::shared_ptr<const IterationState> zustand_;
  IndexSpace space_;
  bool istFeld_;
  SemanticIndexTemplate template_;
  std::string pfad_;
  bool elternZustand_ = false;
};

/// A walk over the occurrences of a `FeldIteration`, the last layer turning fastest.
class FeldIterationsPosition {
 public:
  explicit FeldIterationsPosition(const FeldIteration& iteration);

  bool hasNext() const { return iterator_.hasNext(); }
  /// Throws `std::runtime_error` when the walk is over.
  RtInternalIdentifier naechsterIdentifier();

 private:
  const FeldIteration* iteration_;
  IndexSpaceIterator iterator_;
};

}  // namespace torvelrules_46_0
