#pragma once

#include <string>
#include <string_view>

#include "runtime/checks/catalogue/FehlerIds.h"

namespace torvelrules_46_0 {

/// Looks texts up in the built-in catalogue, which is read when the first one is needed. Any thread may call.
///
/// The id 0 has the empty text. An id that the catalogue lacks throws `std::runtime_error`.
class DefaultFehlerLookup {
 public:
  virtual ~DefaultFehlerLookup() = default;

  virtual std::string getFehlertext(std::string_view errorKey, FeldtypFehlerId id) const;
  virtual std::string getFehlertext(RuntimeFormalErrorEnum id) const;
};

inline std::string getFormalenFehlertext(RuntimeFormalErrorEnum id) { return DefaultFehlerLookup().getFehlertext(id); }

inline std::string getFeldtypFehlertext(std::string_view errorKey, FeldtypFehlerId id) {
  return DefaultFehlerLookup().getFehlertext(errorKey, id);
}

}  // namespace torvelrules_46_0
