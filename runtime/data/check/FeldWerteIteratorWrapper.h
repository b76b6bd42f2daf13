#pragma once

#include <memory>
#include <string>

#include "runtime/base/interfaces/IDaten.h"
#include "runtime/base/interfaces/ILogger.h"

namespace torvelrules_46_0 {

/// A walk over a block's values that traces its steps.
class FeldWerteIteratorWrapper {
 public:
  /// The logger is borrowed and may be null.
  FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

  bool isGueltig() const { return iterator_->hasNext(); }
  /// Throws `std::runtime_error` unless `isGueltig`.
  const IIdentifier& getAktuellesElement() const;
  /// The value of the current element.
  std::string getAktuellerWert() const { return iterator_->getWert(); }
  void weiter();

 private:
  ILogger* logger_;
  bool trace_;
  std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace torvelrules_46_0
