#pragma once

#include <functional>
#include <set>

#include "comp/queltyxo2/data/YXOIdentifier.h"

namespace quelt::yxo2 {

/// Keeps each identifier once. The blocks of a document have much the same fields, and a path of their own for each
/// would be most of their memory. Used by one thread at a time.
class IdentifierPool {
 public:
  const YXOIdentifier& get(const rules::IIdentifier& identifier) {
    const auto known = identifiers_.find(identifier);
    return known != identifiers_.end() ? *known : *identifiers_.emplace(identifier).first;
  }

 private:
  std::set<YXOIdentifier, std::less<>> identifiers_;
};

}  // namespace quelt::yxo2
