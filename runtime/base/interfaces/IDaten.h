#pragma once

#include <memory>
#include <string>

#include "runtime/base/interfaces/IIdentifier.h"

namespace torvelrules_46_0 {

/// A walk over the values of an `IDaten`, which must outlive it: while `hasNext`, read the entry, then call `next`.
class IDatenIterator {
 public:
  virtual ~IDatenIterator() = default;

  /// Whether the iterator stands on an entry.
  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  /// Valid while the iterator and its data live.
  virtual const IIdentifier& getIdentifier() const = 0;
  virtual std::string getWert() const = 0;
};

/// The field values of one user-data block.
class IDaten {
 public:
  virtual ~IDaten() = default;

  /// The value of an occurrence; empty when there is none.
  virtual std::string getWert(const IIdentifier& identifier) const = 0;
  /// The occurrence as messages and traces name it, with its indexes.
  virtual std::string getPfadText(const IIdentifier& identifier) const = 0;
  virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;
  /// Stores a value. Read-only data ignore the call.
  virtual void setWert(const IIdentifier& /*identifier*/, const std::string& /*wert*/) {}
};

}  // namespace torvelrules_46_0
