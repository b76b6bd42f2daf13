#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// Bank identifier codes of 8 or 11 characters, from the countries and territories that are supported.
class BICVerifier final : public SharedVerifier<BICVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
