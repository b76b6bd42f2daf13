/*
 * Holds the index ranges of one reference, lets callers fix or narrow them, and turns index
 * combinations into identifiers. The ranges live in `space_`, which is built from the reference
 * and a copy of the iteration state. A caller narrows first and then takes a
 * `FeldIterationsPosition`, which steps through the space. The selection checks use the same
 * ranges to decide whether a partial validation covers the iteration.
 */
#include "runtime/eval/references/FeldIteration.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/data/store/IndexSelection.h"
#include "runtime/eval/references/Resolution.h"

namespace torvelrules_46_0 {

// `zustand_` must be declared before `space_`, because members are initialised in that order and
// the space is built from the copied state. Copies of the iteration share that state, so the
// space's pointer stays valid in them.
FeldIteration::FeldIteration(const FeldReferenz& referenz, const IterationState& zustand)
    : name_(referenz.getName()),
      zustand_(std::make_shared<const IterationState>(zustand)),
      space_(erzeugeIndexSpace(referenz, *zustand_)),
      istFeld_(referenz.istFeld()),
      template_(referenz.getTemplate()),
      pfad_(referenz.getPfad()),
      elternZustand_(referenz.nutztElternZustand()) {}

FeldIteration::FeldIteration(const RtInternalIdentifier& identifier, const IterationState& zustand)
    : name_(identifier.getName()),
      zustand_(std::make_shared<const IterationState>(zustand)),
      space_(erzeugeIndexSpace(identifier, *zustand_)),
      istFeld_(!isAbsoluterPfad(identifier)),
      template_(templateAusSpec(identifier.getSemanticIndexSpec())),
      pfad_(identifier.getAnzeigeSpalte()) {}

std::int64_t FeldIteration::combinationCount() const { return space_.combinationCount(); }

int FeldIteration::layerCount() const { return space_.layerCount(); }

bool FeldIteration::istOffen(int ebene) const {
  // The bounds are tested first, so any layer number may be asked about. A range from 1 to 3 is
  // open, one from 2 to 2 is not.
  return ebene >= 0 && ebene < layerCount() && space_.getStarts()[ebene] < space_.getEnds()[ebene];
}

void FeldIteration::setzeEbene(int ebene, int index) {
  if (ebene < 0 || ebene >= layerCount()) {
    throw std::runtime_error("Die Feldreferenz '" + name_ + "' hat keine Ebene " + std::to_string(ebene) + ".");
  }
  space_.setStart(ebene, index);
  space_.setEnd(ebene, index);
}

bool FeldIteration::beschraenkeEbene(int ebene, int max) { return space_.beschraenkeEnde(ebene, max); }

bool FeldIteration::beschraenkeUsb(const FeldWerteSpeicher& speicher) {
  return beschraenkeEbene(0, speicher.getMaxIndexDerEbene(0));
}

bool FeldIteration::beschraenkeLetzteEbene(const FeldWerteSpeicher& speicher) {
  return beschraenkeEbene(layerCount() - 1, speicher.getZaehler());
}

bool FeldIteration::beschraenkeAufSpeicher(const FeldWerteSpeicher& speicher, const RelevantLayerBits& relevant,
                                           int abEbene) {
  const bool moved = istFeld_ && relevant.isLastLayerRelevant() && beschraenkeLetzteEbene(speicher);
  // The container call stands before `||`, so it runs even when the last layer has already moved.
  return beschraenkeContainerEbenen(speicher, relevant, abEbene) || moved;
}

bool FeldIteration::beschraenkeContainerEbenen(const FeldWerteSpeicher& speicher, const RelevantLayerBits& relevant,
                                               int abEbene) {
  bool moved = false;
  // The last layer of a field is its own repetition and is left out. With three layers, a field
  // has layers 0 and 1 narrowed here, a group 0 to 2.
  const int containerLayers = istFeld_ ? layerCount() - 1 : layerCount();
  for (int ebene = abEbene; ebene < containerLayers; ++ebene) {
    if (relevant.isLayerRelevant(ebene) && beschraenkeEbene(ebene, speicher.getMaxIndexDerEbene(ebene))) moved = true;
  }
  return moved;
}

bool FeldIteration::aktiviereExistenzpruefung(const FeldWerteSpeicher& speicher) {
  return space_.aktiviereExistenzpruefung(speicher.getIndexVektorRegister());
}

RtInternalIdentifier FeldIteration::aktuellerIdentifier() const {
  SemanticIndexSpec semanticIndex = template_.aufloesen(elternZustand_ ? requireParent(*zustand_) : *zustand_);
  // Takes a fresh iterator, so the result is the first occurrence, however far a position has
  // walked.
  return identifierAtState(name_, space_.iterator().next(), pfad_, std::move(semanticIndex));
}

FeldIterationsPosition FeldIteration::position() const { return FeldIterationsPosition(*this); }

bool FeldIteration::liegtAusserhalb(const RtInternalIdentifier& identifier) const {
  const std::vector<int> indices = identifier.getUsbAndIndices();
  const std::vector<int>& starts = space_.getStarts();
  const std::vector<int>& ends = space_.getEnds();
  for (std::size_t i = 0; i < std::min(indices.size(), starts.size()); ++i) {
    // Only positive indexes are compared, and only against a positive start. In a range from 2 to
    // 4, index 5 lies outside, while index 0 does not count as outside.
    if (starts[i] > 0 && indices[i] > 0 && (indices[i] < starts[i] || indices[i] > ends[i])) return true;
  }
  return false;
}

bool FeldIteration::nutztOffeneEbene(const RtInternalIdentifier& identifier) const {
  int ebene = 0;
  for (const int index : identifier.getUsbAndIndices()) {
    if (index != kJederIndex && istOffen(ebene)) return true;
    ++ebene;
  }
  return false;
}

bool FeldIteration::nutztOffeneEbene(const std::set<RtInternalIdentifier>& identifiers) const {
  return std::ranges::any_of(identifiers, [this](const auto& identifier) { return nutztOffeneEbene(identifier); });
}

// True means that something is left out, so a field without any selection entry answers true at
// once.
bool FeldIteration::pruefeAuswahl(const FeldWerteSpeicher& speicher, const std::string& feldName, bool strikt) const {
  const auto selected = speicher.getSelektion().find(feldName);
  if (selected == speicher.getSelektion().end()) return true;

  const auto picksSomeRows = [this](const RtInternalIdentifier& identifier) {
    return !liegtAusserhalb(identifier) && nutztOffeneEbene(identifier);
  };
  // An entry for row 2 of a range from 1 to 3 answers true, since it singles out a row. If no
  // entry does so, the first occurrence can stand for the others in the index check.
  return std::ranges::any_of(selected->second, picksSomeRows) ||
         !matchesIndexSelection(aktuellerIdentifier(), speicher, strikt);
}

bool FeldIteration::pruefeAuswahlMitTemplate(const FeldWerteSpeicher& speicher, bool strikt) const {
  if (pruefeAuswahl(speicher, name_, strikt)) return true;
  const FeldReferenz& indexFeld = template_.getReferenz();
  return !indexFeld.istLeer() &&
         FeldIteration(indexFeld, *zustand_).pruefeAuswahl(speicher, indexFeld.getName(), strikt);
}

// Each position has its own iterator, but reads the name, path and template through the pointer at
// every step.
FeldIterationsPosition::FeldIterationsPosition(const FeldIteration& iteration)
    : iteration_(&iteration), iterator_(iteration.space_.iterator()) {}

RtInternalIdentifier FeldIterationsPosition::naechsterIdentifier() {
  SemanticIndexSpec semanticIndex = iteration_->template_.aufloesen(*iteration_->zustand_);
  return identifierAtState(iteration_->name_, iterator_.next(), iteration_->pfad_, std::move(semanticIndex));
}

}  // namespace torvelrules_46_0
