#pragma once

#include <memory>

#include "runtime/base/interfaces/IDaten.h"
#include "runtime/base/interfaces/IErgebnis.h"
#include "runtime/base/interfaces/ILogger.h"

namespace torvelrules_46_0 {

/// Brings the rows of repeated groups into the order that the data type declares.
class ISorter {
 public:
  virtual ~ISorter() = default;

  /// A sorted copy, or null when the data is to stay as it is; errors that stand in the way go to `ergebnis`. The
  /// logger may be null. Throws `std::runtime_error` for data that a copy cannot carry: an unknown path, indexes that
  /// do not fit the path, a form copy, an occurrence of a field other than its first in the row.
  virtual std::unique_ptr<IDaten> sort(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const = 0;
};

}  // namespace torvelrules_46_0
