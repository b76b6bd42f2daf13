#pragma once

#include <string>

#include "runtime/base/interfaces/IIdentifier.h"

namespace torvelrules_46_0 {

/// Carries a block's reference attributes from the reader to the writer. A text that was never given is empty.
class IReferenzInformation {
 public:
  virtual ~IReferenzInformation() = default;

  virtual std::string getReferenzId(const IIdentifier& identifier) const = 0;
  /// The identifier is borrowed for the call.
  virtual void addReferenzId(const IIdentifier& identifier, std::string referenzId) = 0;

  virtual std::string getRabeId() const = 0;
  virtual void setRabeId(std::string rabeId) = 0;

  virtual std::string getVerifikationsId() const = 0;
  virtual void setVerifikationsId(std::string verifikationsId) = 0;
};

}  // namespace torvelrules_46_0
