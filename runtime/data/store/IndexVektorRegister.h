#pragma once

#include <cstddef>
#include <set>
#include <unordered_set>
#include <vector>

#include "runtime/base/identifiers/RtInternalIdentifier.h"

namespace torvelrules_46_0 {

/// Knows which keys occur in a block's data. A key is a Usb followed by the indexes of the outer layers. Belongs to
/// one run: even asking is not safe from several threads.
class IndexVektorRegister {
 public:
  /// Enters the occurrence's key and every prefix of it.
  void eintragen(const RtInternalIdentifier& identifier);

  /// Whether the key occurs. On layer `ebene` (counted without the Usb; negative for none) any index will do, unless
  /// the key ends there. That wildcard covers the keys that were entered before the first question for the layer.
  bool enthaelt(std::vector<int> schluessel, int ebene) const;

 private:
  void erweitere(std::size_t position) const;

  /// Element n holds the keys with n indexes.
  mutable std::vector<std::unordered_set<std::vector<int>, IndexVektorHash>> ebenen_;
  /// The key positions for which wildcard copies exist.
  mutable std::set<std::size_t> erweitert_;
};

}  // namespace torvelrules_46_0
