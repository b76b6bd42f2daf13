#pragma once

#include "runtime/data/sort/AbstractSorter.h"

namespace torvelrules_46_0 {

/// Sorts by the data type's own sort information and numbers the rows 1, 2, 3. Leaves the data alone when there is no
/// such information, or when the sink holds an error after the formal check.
class StandardSorter final : public AbstractSorter {
 public:
  explicit StandardSorter(const IMetaDataValidierung& meta) : AbstractSorter(meta) {}

 private:
  const SortInfo& getSortInfo() const override { return getMetaDaten().getSortInfo(); }
  bool sollSortiertWerden(const SortInfo& info, const IDaten& daten, IErgebnis& ergebnis,
                          ILogger* logger) const override;
  void nummeriere(std::vector<DataGroupNode>& rows) const override;
};

}  // namespace torvelrules_46_0
