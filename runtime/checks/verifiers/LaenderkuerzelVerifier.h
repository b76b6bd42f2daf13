#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// The country codes that the definitions know. Without definitions, anything passes.
class LaenderkuerzelVerifier final : public SharedVerifier<LaenderkuerzelVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
