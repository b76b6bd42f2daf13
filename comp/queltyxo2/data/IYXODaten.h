#pragma once

#include <string>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Request.h"
#include "runtime/base/interfaces/IDaten.h"

namespace quelt::yxo2 {

/// A user-data block or a view of one: the rule runtime's user data and the host's block in one object.
class IYXODaten : public rules::IDaten, public iface::INutzdatenblock {
 public:
  /// The sender's own name for a field occurrence. Only declaration cases have any.
  virtual std::string getPrivateKennnummer(const rules::IIdentifier& /*identifier*/) const { return {}; }
};

}  // namespace quelt::yxo2
