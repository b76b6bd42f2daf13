#pragma once

#include "runtime/base/interfaces/IValidatorIntern.h"

namespace torvelrules_46_0 {

/// The rule executor without rules, for a formal check on its own.
class ValidatorInternDummy final : public IValidatorIntern {
 public:
  void starteLauf(MainValidatorController&) const override {}
  void runRegeln(MainValidatorController&, const ValidierungsModus&) const override {}
  void runTeilvalidierung(MainValidatorController&, const ValidierungsModus&, const IdentifiersByName&) const override {
  }
};

}  // namespace torvelrules_46_0
