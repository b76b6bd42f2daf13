/*
 * Stores a semantic index as either an identifier or a literal, and compares and hashes it by
 * content. The values are held through shared pointers to constants, so copies share them and
 * later changes to the source identifier have no effect.
 */
#include "runtime/base/identifiers/SemanticIndexSpec.h"

#include <tuple>

#include "runtime/base/identifiers/RtInternalIdentifier.h"

namespace torvelrules_46_0 {

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : identifier_(std::make_shared<const RtInternalIdentifier>(identifier)) {}

SemanticIndexSpec::SemanticIndexSpec(std::string literal)
    : literal_(std::make_shared<const std::string>(std::move(literal))) {}

const std::string& SemanticIndexSpec::getLiteral() const {
  // Static, so that the returned reference stays valid when there is no literal.
  static const std::string kNone;
  return literal_ ? *literal_ : kNone;
}

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
  identifier_.swap(other.identifier_);
  literal_.swap(other.literal_);
}

std::size_t SemanticIndexSpec::hash() const {
  // Uses the hash stored in the identifier, so nothing is recomputed here.
  if (identifier_) return hash_value(*identifier_);
  return literal_ ? std::hash<std::string>{}(*literal_) : 0;
}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
  return (isEmpty() && other.isEmpty()) || std::is_eq(*this <=> other);
}

std::strong_ordering SemanticIndexSpec::operator<=>(const SemanticIndexSpec& other) const {
  if (identifier_ && other.identifier_) return *identifier_ <=> *other.identifier_;
  if (literal_ && other.literal_) return *literal_ <=> *other.literal_;
  // Reached when the two do not hold the same kind. False sorts before true, so a value that is no
  // literal comes before a literal.
  return std::tuple(isLiteral(), isIdentifier()) <=> std::tuple(other.isLiteral(), other.isIdentifier());
}

}  // namespace torvelrules_46_0
