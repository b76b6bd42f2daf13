#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// Federal tax numbers: tax numbers of the office 9116, which the definitions need not know. Without definitions,
/// anything passes; faulty ones throw as in `SteuernummerVerifier`.
class BundessteuernummerVerifier final : public SharedVerifier<BundessteuernummerVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
