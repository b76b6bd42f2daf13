#pragma once

#include <map>
#include <string>

#include "runtime/base/interfaces/IDaten.h"
#include "runtime/base/interfaces/ILogger.h"

namespace torvelrules_46_0 {

/// An applicability condition: a test that a rule names and the caller supplies.
class IApplikationsBed {
 public:
  virtual ~IApplikationsBed() = default;

  /// `relevanteFelder` are the changed fields of a partial validation, `vorhandeneFelder` those that are present
  /// without a usable value.
  virtual bool evaluate(const IDaten& daten, const IIdentifier& feld, const IdentifierSet& relevanteFelder,
                        const IdentifierSet& vorhandeneFelder, ILogger& logger) = 0;
};

/// Borrowed conditions by name.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*, std::less<>>;

}  // namespace torvelrules_46_0
