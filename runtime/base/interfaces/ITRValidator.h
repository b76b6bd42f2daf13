#pragma once

#include <string>

#include <boost/any.hpp>

#include "runtime/base/interfaces/IApplikationsBed.h"
#include "runtime/base/interfaces/IErgebnis.h"

namespace torvelrules_46_0 {

class IMetaDatenartVZApp;
struct ValidierungsModus;

/// A rule set as its user sees it. Any number of threads may validate at once; all arguments are borrowed for the
/// call. Findings go to `ergebnis`; an exception means that the data could not be validated.
class ITRValidator {
 public:
  virtual ~ITRValidator() = default;

  /// Checks every value formally and then runs the rules.
  virtual void checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                        IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) const = 0;
  /// The same for the changed fields or containers that `identifiers` names.
  virtual void check(const IDaten& daten, const IdentifierSet& identifiers,
                     const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis,
                     const ValidierungsModus& modus, ILogger& logger) const = 0;

  /// The data type's metadata, which live until the module is unloaded.
  virtual const IMetaDatenartVZApp& getMetaDatenartVZApp() const = 0;
  /// A fact about the rule set itself, by key.
  virtual boost::any getMetaInfo(const std::string& key) const = 0;
};

}  // namespace torvelrules_46_0
