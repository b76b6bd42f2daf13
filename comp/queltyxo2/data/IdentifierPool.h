#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "comp/queltyxo2/data/IdentifierTexts.h"
#include "comp/queltyxo2/data/YXOIdentifier.h"

namespace quelt::yxo2 {

/// Keeps each identifier once, and each path once for all the identifiers that have it. The blocks of a document have
/// much the same fields, and the rows of a field the same path: a path of their own for each would be most of their
/// memory. It also builds the texts of the paths that their findings name, on the text before, since blocks are
/// checked one after the other. Used by one thread at a time.
class IdentifierPool {
 public:
  const YXOIdentifier& get(const rules::IIdentifier& identifier) {
    const auto next = identifiers_.lower_bound(identifier);
    if (next != identifiers_.end() && *next == identifier) return *next;
    return *identifiers_.emplace_hint(next, pfad(identifier.getPfad()), identifier.getIndizes(), identifier.getUsb());
  }

  /// Findings ask for the texts of paths in their order.
  PfadMitIndizes& pfadTexte() { return pfadTexte_; }

 private:
  std::shared_ptr<const std::string> pfad(const std::string& text) {
    const auto known = pfade_.find(text);
    if (known != pfade_.end()) return known->second;
    auto pfad = std::make_shared<const std::string>(text);
    pfade_.emplace(*pfad, pfad);
    return pfad;
  }

  std::set<YXOIdentifier, std::less<>> identifiers_;
  /// The keys view the paths that they map to.
  std::unordered_map<std::string_view, std::shared_ptr<const std::string>> pfade_;
  PfadMitIndizes pfadTexte_;
};

}  // namespace quelt::yxo2
