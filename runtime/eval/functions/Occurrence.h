#pragma once

#include <cstddef>
#include <optional>

#include "runtime/base/Exceptions.h"
#include "runtime/eval/references/Resolution.h"

namespace torvelrules_46_0 {

/// The one occurrence that a rule function is to read: an identifier, or `{reference, state}`. It borrows what it is
/// given, so it is meant for arguments. A fixed reference costs no allocation.
class Occurrence {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor)
  Occurrence(const RtInternalIdentifier& identifier) : identifier_(&identifier) {}
  /// Throws like `identifierFromReference`.
  Occurrence(const FeldReferenz& reference, const IterationState& state)
      : identifier_(reference.getFesterIdentifier()) {
    if (!identifier_) identifier_ = &built_.emplace(identifierFromReference(reference, state));
  }

  Occurrence(const Occurrence&) = delete;
  Occurrence& operator=(const Occurrence&) = delete;

  const RtInternalIdentifier& operator*() const { return *identifier_; }
  const RtInternalIdentifier* operator->() const { return identifier_; }

  /// One of its indexes, the outermost being at position 0. Throws `std::runtime_error` when it has none there.
  int getIndex(std::size_t position) const {
    if (position >= identifier_->getIndices().size()) {
      throw faultyRuleSet("'" + identifier_->getName() + "' hat zu wenige Indizes.");
    }
    return identifier_->getIndices()[position];
  }
  int getLastIndex() const { return getIndex(identifier_->getIndices().size() - 1); }

 private:
  const RtInternalIdentifier* identifier_;
  std::optional<RtInternalIdentifier> built_;
};

}  // namespace torvelrules_46_0
