/*
 * Turns names, references and index patterns into concrete occurrences or index spaces at an
 * iteration state. An identifier names one position, so its layers are replaced one by one through
 * indexAt. An index space keeps start and end per layer, and both overloads end in spaceAt, which
 * fills the layers from the state's indexes. In a state's index list entry 0 is the form copy
 * (usb) and the repetition layers follow from 1. A reference may ask for the parent state, which
 * then replaces the given state for indexes and semantic value alike.
 */
#include "runtime/eval/references/Resolution.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/data/iteration/LayerSpecs.h"
#include "runtime/eval/references/SemanticIndexTemplate.h"

namespace torvelrules_46_0 {
namespace {

IndexSpace spaceAt(LayerSpecs specs, const IndexFilter* filter, const IterationState& state) {
  auto [starts, ends] = layerSpecsToStartEndIndices(resolveLayerSpecs(std::move(specs), state.getIndices()));
  IndexSpace space(std::move(starts), std::move(ends), filter, &state);
  space.setSemanticFixValue(state.getSemanticValue());
  return space;
}

int indexAt(int start, int layer, const IterationState& state) {
  if (start == kSemantischeEbene) return kSemantischerIndex;
  return start == kIndexAusZustand ? state.getIndex(layer) : start;
}

}  // namespace

RtInternalIdentifier identifierAtState(std::string name, const IterationState& state, std::string anzeigeSpalte,
                                       SemanticIndexSpec semanticIndex) {
  // Index 0 is read first because a state without indexes throws here, before begin() + 1 could
  // step past the end.
  const int usb = state.getIndex(0);
  std::vector<int> indices(state.getIndices().begin() + 1, state.getIndices().end());
  if (const auto semantic = std::ranges::find(indices, kSemantischeEbene); semantic != indices.end()) {
    *semantic = kSemantischerIndex;
    // A semantic index passed by the caller wins; the state's value only fills the gap.
    if (semanticIndex.isEmpty()) semanticIndex = SemanticIndexSpec(state.getSemanticValue());
  }
  return {std::move(name), std::move(indices), usb, std::move(anzeigeSpalte), std::move(semanticIndex)};
}

RtInternalIdentifier identifierFromReference(const FeldReferenz& referenz, const IterationState& state) {
  const IterationState& at = referenz.nutztElternZustand() ? requireParent(state) : state;

  std::vector<int> indices;
  indices.reserve(referenz.getEbenen().size());
  bool hasSemanticLayer = false;
  for (const auto& [start, end] : referenz.getEbenen()) {
    if (start != end) {
      throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
    }
    if (start == kSemantischeEbene) hasSemanticLayer = true;
    // The size before the push is the zero-based layer, and the added 1 skips the usb entry: the
    // first repetition layer reads state index 1.
    indices.push_back(indexAt(start, static_cast<int>(indices.size()) + 1, at));
  }
  const int usb = indexAt(referenz.getErsteEbene().first, 0, at);

  SemanticIndexSpec semanticIndex = referenz.getTemplate().aufloesen(at);
  if (semanticIndex.isEmpty() && hasSemanticLayer) {
    semanticIndex = SemanticIndexSpec(at.getSemanticValue());
  }
  return {referenz.getName(), std::move(indices), usb, referenz.getPfad(), std::move(semanticIndex)};
}

IndexSpace erzeugeIndexSpace(const FeldReferenz& referenz, const IterationState& state) {
  // An empty state stands in for itself here, so no parent is demanded of it, whereas
  // identifierFromReference asks for the parent in every case.
  const bool atParent = referenz.nutztElternZustand() && !state.isEmpty();
  return spaceAt(referenz.getLayerSpecs(), referenz.getFilter(), atParent ? requireParent(state) : state);
}

IndexSpace erzeugeIndexSpace(const RtInternalIdentifier& identifier, const IterationState& state) {
  // Passing the same list as start and end makes each layer a range of one index.
  const std::vector<int> indices = identifier.getUsbAndIndices();
  return spaceAt(startEndIndicesToLayerSpecs(indices, indices), nullptr, state);
}

const IterationState& requireParent(const IterationState& state) {
  if (state.getParent() == nullptr) {
    throw std::runtime_error("Die Feldreferenz verlangt einen uebergeordneten Iterationszustand, den es nicht gibt.");
  }
  return *state.getParent();
}

}  // namespace torvelrules_46_0
