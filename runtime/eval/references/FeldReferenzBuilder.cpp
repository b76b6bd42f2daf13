/*
 * Collects the parts of a reference in the draft `entwurf_`, through setters that return the
 * builder for chaining. `build` copies the draft and derives the remaining members in the copy, so
 * the builder can go on to make further references.
 */
#include "runtime/eval/references/FeldReferenzBuilder.h"

#include "runtime/eval/references/ReferenceText.h"

namespace torvelrules_46_0 {

FeldReferenzBuilder& FeldReferenzBuilder::setName(std::string_view name) {
  entwurf_.name_ = name;
  return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setFirstIndexRange(int from, int to) {
  entwurf_.ersteEbene_ = {from, to};
  return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::addIndexRange(int from, int to) {
  entwurf_.ebenen_.emplace_back(from, to);
  return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setFlag(bool istFeld) {
  entwurf_.referenzArt_ = istFeld ? FeldReferenz::Art::kFeld : FeldReferenz::Art::kGruppe;
  return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setPath(std::string_view pfad) {
  entwurf_.pfad_ = pfad;
  return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setTemplate(SemanticIndexTemplate vorlage) {
  // An empty template is stored as null, for which `getTemplate` substitutes a shared empty one.
  // References built from the same draft share the stored template.
  entwurf_.template_ = vorlage.istLeer() ? nullptr : std::make_shared<const SemanticIndexTemplate>(std::move(vorlage));
  return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setTemplate(std::string_view text) {
  return setTemplate(templateAusText(text));
}

FeldReferenzBuilder& FeldReferenzBuilder::setFilter(const IndexFilter* filter) {
  entwurf_.filter_ = filter;
  return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setElternZustand(bool elternZustand) {
  entwurf_.elternZustand_ = elternZustand;
  return *this;
}

// Replaces the layers collected so far and does not append to them. A template or filter already
// set in this builder stays.
FeldReferenzBuilder& FeldReferenzBuilder::copyFrom(const FeldReferenz& referenz) {
  entwurf_.ersteEbene_ = referenz.getErsteEbene();
  entwurf_.ebenen_ = referenz.getEbenen();
  return setName(referenz.getName())
      .setFlag(referenz.istFeld())
      .setPath(referenz.getPfad())
      .setElternZustand(referenz.nutztElternZustand());
}

// Only layers added before the call are changed, and the range of form copies is not. With index
// 1, a layer that follows the state becomes 1 to 1, while a range from 2 to 4 stays.
FeldReferenzBuilder& FeldReferenzBuilder::closeOpenRanges(int index) {
  for (LayerSpec& bereich : entwurf_.ebenen_) {
    if (bereich.first == kIndexAusZustand) bereich = {index, index};
  }
  return *this;
}

FeldReferenz FeldReferenzBuilder::build() const {
  FeldReferenz referenz = entwurf_;
  if (referenz.istLeer()) referenz.referenzArt_ = FeldReferenz::Art::kGruppe;
  referenz.derive();
  return referenz;
}

}  // namespace torvelrules_46_0
