#pragma once

#include "runtime/checks/verifiers/IFeldtypVordefiniert.h"

namespace torvelrules_46_0 {

/// Month and year, such as "03.23".
class DatumMMJJVerifier final : public SharedVerifier<DatumMMJJVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// Day, month and year, such as "15.03.23". Every year that four divides is a leap year, "00" included.
class DatumTTMMJJVerifier final : public SharedVerifier<DatumTTMMJJVerifier> {
 public:
  FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace torvelrules_46_0
