/*
 * Resolves, orders and builds the source of a semantic index, calling back into
 * identifierFromReference when that source is another field.
 */
#include "runtime/eval/references/SemanticIndexTemplate.h"

#include <tuple>

#include "runtime/eval/references/Resolution.h"

namespace torvelrules_46_0 {

SemanticIndexSpec SemanticIndexTemplate::aufloesen(const IterationState& state) const {
  if (templateArt_ == Art::kFeld && !state.isEmpty()) {
    return SemanticIndexSpec(identifierFromReference(referenz_, state));
  }
  return spec_;
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
  // Two field templates both carry an empty spec_, so the comparison below would call them equal;
  // the references have to decide. Mixed kinds sort as none, field, literal.
  if (templateArt_ == Art::kFeld && other.templateArt_ == Art::kFeld) return referenz_ < other.referenz_;
  return std::tie(templateArt_, spec_) < std::tie(other.templateArt_, other.spec_);
}

SemanticIndexTemplate templateAusSpec(const SemanticIndexSpec& spec) {
  if (spec.isIdentifier()) return SemanticIndexTemplate(feldReferenzAusIdentifier(*spec.getIdentifier()));
  return spec.isLiteral() ? SemanticIndexTemplate(spec) : SemanticIndexTemplate();
}

}  // namespace torvelrules_46_0
