#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// E-mail addresses whose last label is listed in TopLevelDomains.txt, in either case. Their length is left to the
/// format.
class EMailVerifier final : public SharedVerifier<EMailVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
