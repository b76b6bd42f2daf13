#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// German VAT identification numbers, written without "DE".
class DeutscheUStIdNrVerifier final : public SharedVerifier<DeutscheUStIdNrVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
