#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// Tax identification numbers. One that is correct but begins with 0 is a test number, which has an id of its own.
class IdNrVerifier final : public SharedVerifier<IdNrVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
