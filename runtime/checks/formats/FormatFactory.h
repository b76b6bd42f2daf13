#pragma once

#include <functional>
#include <memory>

#include "runtime/checks/formats/FormatDaten.h"
#include "runtime/checks/formats/IFormatDefinition.h"
#include "runtime/checks/formats/ITableCache.h"

namespace torvelrules_46_0 {

/// The definition that a record describes; null for a field without format.
///
/// `getTableCache` is called only for an enumeration backed by a table, and may throw; the cache must outlive the
/// definition. Throws `std::out_of_range` or `std::invalid_argument` for an enumeration whose columns do not fit,
/// and `std::runtime_error` for a number whose decimal places contradict each other.
std::unique_ptr<IFormatDefinition> createFormatDefinition(const MetaFormatDaten& daten,
                                                          const std::function<const ITableCache&()>& getTableCache);

}  // namespace torvelrules_46_0
