#pragma once

#include <string_view>

#include "runtime/eval/references/SemanticIndexTemplate.h"

namespace torvelrules_46_0 {

/// Puts a `FeldReferenz` together, and validates nothing. It starts as a group reference to form copy 0.
class FeldReferenzBuilder {
 public:
  FeldReferenzBuilder& setName(std::string_view name);
  /// The range of form copies.
  FeldReferenzBuilder& setFirstIndex(int index) { return setFirstIndexRange(index, index); }
  FeldReferenzBuilder& setFirstIndexRange(int from, int to);
  /// Appends a repetition layer.
  FeldReferenzBuilder& addIndex(int index) { return addIndexRange(index, index); }
  FeldReferenzBuilder& addIndexRange(int from, int to);
  /// True for a field, false for a group.
  FeldReferenzBuilder& setFlag(bool istFeld);
  /// The display column.
  FeldReferenzBuilder& setPath(std::string_view pfad);
  FeldReferenzBuilder& setTemplate(SemanticIndexTemplate vorlage);
  FeldReferenzBuilder& setTemplate(std::string_view text);
  /// Takes over the template of that reference.
  FeldReferenzBuilder& setTemplate(const FeldReferenz& referenz) { return setTemplate(referenz.getTemplate()); }
  /// The filter must outlive the references built with it.
  FeldReferenzBuilder& setFilter(const IndexFilter* filter);
  FeldReferenzBuilder& setElternZustand(bool elternZustand);

  /// Takes over everything but the template and the filter.
  FeldReferenzBuilder& copyFrom(const FeldReferenz& referenz);
  /// Fixes every repetition layer that would follow the iteration state to `index`.
  FeldReferenzBuilder& closeOpenRanges(int index);

  FeldReferenz build() const;

 private:
  FeldReferenz entwurf_;
};

}  // namespace torvelrules_46_0
