/*
 * Orders references and works out which of them need no iteration state. `derive` computes whether
 * a reference covers several occurrences and, where nothing can vary, its one fixed identifier. A
 * builder calls it after the other members are set, because the results are not updated later.
 */
#include "runtime/eval/references/FeldReferenz.h"

#include <algorithm>
#include <tuple>

#include "runtime/eval/references/FeldReferenzBuilder.h"
#include "runtime/eval/references/Resolution.h"

namespace torvelrules_46_0 {
namespace {

bool isOpen(const LayerSpec& bereich) { return bereich.first != bereich.second; }

bool followsState(const LayerSpec& bereich) {
  return bereich.first == kIndexAusZustand || bereich.first == kSemantischeEbene;
}

}  // namespace

LayerSpecs FeldReferenz::getLayerSpecs() const {
  LayerSpecs specs;
  specs.reserve(ebenen_.size() + 1);
  specs.push_back(ersteEbene_);
  specs.insert(specs.end(), ebenen_.begin(), ebenen_.end());
  return specs;
}

const SemanticIndexTemplate& FeldReferenz::getTemplate() const {
  // The getter returns a reference, so the empty template has to outlive the call. References
  // without a template share this one.
  static const SemanticIndexTemplate kKeines;
  return template_ ? *template_ : kKeines;
}

bool FeldReferenz::operator<(const FeldReferenz& other) const {
  const auto position = [](const FeldReferenz& r) { return std::tie(r.name_, r.ersteEbene_, r.ebenen_); };
  if (position(*this) != position(other)) return position(*this) < position(other);

  // Two references without a template skip this comparison. Otherwise `<` is tried both ways, and
  // only equal templates leave the decision to the remaining members.
  if (template_ || other.template_) {
    if (getTemplate() < other.getTemplate()) return true;
    if (other.getTemplate() < getTemplate()) return false;
  }
  return std::tie(pfad_, referenzArt_, elternZustand_) <
         std::tie(other.pfad_, other.referenzArt_, other.elternZustand_);
}

void FeldReferenz::derive() {
  const LayerSpecs specs = getLayerSpecs();
  mehrfach_ = std::ranges::any_of(specs, isOpen);

  const bool needsState =
      elternZustand_ || !getTemplate().getReferenz().istLeer() || std::ranges::any_of(specs, followsState);
  if (!mehrfach_ && !needsState && filter_ == nullptr) {
    // An empty state is enough here, because the conditions above rule out open ranges, filters
    // and whatever would read the state. Indexes fixed at 1 and 2 qualify, a range from 1 to 3
    // does not.
    festerIdentifier_ = identifierFromReference(*this, IterationState());
  }
}

FeldReferenz feldReferenzAusIdentifier(const RtInternalIdentifier& identifier) {
  FeldReferenzBuilder builder;
  builder.setName(identifier.getName())
      .setPath(identifier.getAnzeigeSpalte())
      .setFlag(!isAbsoluterPfad(identifier))
      .setFirstIndex(identifier.getUsb());
  for (const int index : identifier.getIndices()) builder.addIndex(index);
  return builder.build();
}

}  // namespace torvelrules_46_0
