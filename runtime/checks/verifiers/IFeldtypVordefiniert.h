#pragma once

#include <string>
#include <string_view>

#include "runtime/base/interfaces/IDefdatenSteuernummer.h"
#include "runtime/checks/catalogue/FehlerIds.h"

namespace torvelrules_46_0 {

/// A converted value; or, with a message that says why it could not be converted, the value as it was.
struct Konvertierung {
  bool operator==(const Konvertierung&) const = default;

  std::string wert;
  /// May hold "<fieldName>".
  std::string meldung;
};

/// The verifier of a predefined type. One instance serves all threads. `defdaten` may be null; only the types that
/// have to do with tax offices and states look at it.
class IFeldtypVordefiniert {
 public:
  virtual ~IFeldtypVordefiniert() = default;

  /// Checks a value in internal form.
  virtual FeldtypFehlerId verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const = 0;

  // Between the form in which users enter a value and the internal one. For most types the two are the same.
  virtual Konvertierung convertToInternal(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    return {std::string(wert)};
  }
  virtual Konvertierung convertToDisplay(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    return {std::string(wert)};
  }
};

/// Gives a verifier its one instance, which is created on first use and lives until the module is unloaded.
template <typename Verifier>
class SharedVerifier : public IFeldtypVordefiniert {
 public:
  static const Verifier& getInstance() {
    static const Verifier verifier{};
    return verifier;
  }
};

}  // namespace torvelrules_46_0
