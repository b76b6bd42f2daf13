#pragma once

#include <utility>

#include "runtime/eval/references/FeldReferenz.h"

namespace torvelrules_46_0 {

class IterationState;

/// Where a reference gets its semantic index from: another field, a literal, or (the default) nowhere.
class SemanticIndexTemplate {
 public:
  SemanticIndexTemplate() = default;
  explicit SemanticIndexTemplate(FeldReferenz referenz) : templateArt_(Art::kFeld), referenz_(std::move(referenz)) {}
  explicit SemanticIndexTemplate(SemanticIndexSpec spec) : templateArt_(Art::kLiteral), spec_(std::move(spec)) {}

  bool istLeer() const { return templateArt_ == Art::kKeine; }
  /// Empty unless the index is the value of another field.
  const FeldReferenz& getReferenz() const { return referenz_; }
  /// Empty unless the index is a literal.
  const SemanticIndexSpec& getSpec() const { return spec_; }

  /// The semantic index at a state. Another field gives none at an empty state.
  SemanticIndexSpec aufloesen(const IterationState& state) const;

  bool operator<(const SemanticIndexTemplate& other) const;

 private:
  enum class Art { kKeine, kFeld, kLiteral };

  Art templateArt_ = Art::kKeine;
  SemanticIndexSpec spec_;
  FeldReferenz referenz_;
};

SemanticIndexTemplate templateAusSpec(const SemanticIndexSpec& spec);

}  // namespace torvelrules_46_0
