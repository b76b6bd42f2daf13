#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// VAT identification numbers of the European Union and the United Kingdom, written with their country code.
class UStIdNrVerifier final : public SharedVerifier<UStIdNrVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
