#pragma once

#include <compare>
#include <cstddef>
#include <memory>
#include <string>

namespace torvelrules_46_0 {

class RtInternalIdentifier;

/// Selects a row of a repeated group by the value of its index field instead of by number. That value is the current
/// value of another field, or a literal. Immutable; the default selects nothing.
class SemanticIndexSpec {
 public:
  SemanticIndexSpec() = default;
  explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
  explicit SemanticIndexSpec(std::string literal);

  bool isEmpty() const { return !identifier_ && !literal_; }
  bool isIdentifier() const { return identifier_ != nullptr; }
  bool isLiteral() const { return literal_ != nullptr; }

  /// Null unless `isIdentifier`.
  const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
  /// Empty unless `isLiteral`.
  const std::string& getLiteral() const;

  void swap(SemanticIndexSpec& other) noexcept;
  std::size_t hash() const;

  bool operator==(const SemanticIndexSpec& other) const;
  /// Empty ones first, then identifiers, then literals.
  std::strong_ordering operator<=>(const SemanticIndexSpec& other) const;

 private:
  // Nearly every identifier has an empty one, which this keeps small and cheap to copy.
  std::shared_ptr<const RtInternalIdentifier> identifier_;
  std::shared_ptr<const std::string> literal_;
};

}  // namespace torvelrules_46_0
