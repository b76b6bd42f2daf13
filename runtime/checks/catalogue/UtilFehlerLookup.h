#pragma once

#include "runtime/checks/catalogue/DefaultFehlerLookup.h"

namespace torvelrules_46_0 {

/// For texts that become part of another message: those of the predefined types come without their leading
/// "Feld '...': ".
class UtilFehlerLookup final : public DefaultFehlerLookup {
 public:
  using DefaultFehlerLookup::getFehlertext;
  std::string getFehlertext(std::string_view errorKey, FeldtypFehlerId id) const override;
};

}  // namespace torvelrules_46_0
