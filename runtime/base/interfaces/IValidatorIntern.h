#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/base/identifiers/RtInternalIdentifier.h"

namespace torvelrules_46_0 {

class MainValidatorController;
struct ValidierungsModus;

/// The changed occurrences of a partial validation, merged into one pattern for each unique field name.
using IdentifiersByName = std::map<std::string, RtInternalIdentifier, std::less<>>;

/// Runs the rules of a rule set. One object serves all runs and threads; it must not keep the controller.
class IValidatorIntern {
 public:
  virtual ~IValidatorIntern() = default;

  /// Called once before the rules of a full validation.
  virtual void starteLauf(MainValidatorController& controller) const = 0;
  /// Runs every rule of the mode's rule kind.
  virtual void runRegeln(MainValidatorController& controller, const ValidierungsModus& modus) const = 0;
  /// Runs those of them that the changed fields call for.
  virtual void runTeilvalidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                                  const IdentifiersByName& identifiers) const = 0;
};

/// Runs the rules that one changed field calls for.
class ITeilValidierungChecker {
 public:
  virtual ~ITeilValidierungChecker() = default;

  virtual void check(MainValidatorController& controller, int interneFeldNr, const std::vector<int>& indizes) = 0;
};

}  // namespace torvelrules_46_0
