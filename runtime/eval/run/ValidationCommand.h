#pragma once

#include <set>

#include "runtime/base/interfaces/IApplikationsBed.h"
#include "runtime/base/interfaces/IValidatorIntern.h"
#include "runtime/data/check/CheckCommand.h"

namespace torvelrules_46_0 {

/// One validation of one block: the formal check and then, if the mode allows, the rules. Run it once, through either
/// entry. Findings go to `ergebnis`; exceptions of the metadata, the sink and the rules pass through.
class ValidationCommand : public CheckCommand {
 public:
  /// Copies the mode and borrows the rest.
  ValidationCommand(const IValidatorIntern& validatorIntern, const ValidierungsModus& modus,
                    const IMetaDataValidierung& metaDaten, ILogger& logger)
      : CheckCommand(validatorIntern, modus, metaDaten, logger) {}

  void checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis);

  /// Checks only the changed fields and containers, and runs only the rules that they call for. An index or Usb of 0
  /// stands for every occurrence, and so do the indexes that an identifier lacks.
  void check(const IDaten& daten, const IdentifierSet& identifiers,
             const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis);

 private:
  void runRulesFor(const std::set<RtInternalIdentifier>& relevant, IErgebnis& ergebnis);
  MainValidatorController createController(IErgebnis& ergebnis);
};

}  // namespace torvelrules_46_0
