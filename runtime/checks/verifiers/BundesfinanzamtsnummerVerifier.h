#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// The four-digit numbers of the tax offices that the definitions know. Without definitions, anything passes.
class BundesfinanzamtsnummerVerifier final : public SharedVerifier<BundesfinanzamtsnummerVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
