#pragma once

#include <map>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/base/interfaces/IDaten.h"

namespace torvelrules_46_0 {

/// User data of the runtime's own, for checks outside any block. Iterates in the order of `RtExternalIdentifier`.
class DatenImpl : public IDaten {
 public:
  std::string getWert(const IIdentifier& identifier) const override;
  /// "/[]/A[1]/B[2]" for the path "A/B": the Usb, then each element with its index. Needs at least one index.
  std::string getPfadText(const IIdentifier& identifier) const override;
  std::unique_ptr<IDatenIterator> createIterator() const override;
  /// An occurrence keeps its first value.
  void setWert(const IIdentifier& identifier, const std::string& wert) override;

 private:
  std::map<RtExternalIdentifier, std::string> werte_;
};

}  // namespace torvelrules_46_0
