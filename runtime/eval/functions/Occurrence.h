#pragma once

#include <optional>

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

 private:
  const RtInternalIdentifier* identifier_;
  std::optional<RtInternalIdentifier> built_;
};

}  // namespace torvelrules_46_0
