#pragma once

#include "runtime/data/sort/DataTree.h"
#include "runtime/data/sort/ISorter.h"

namespace torvelrules_46_0 {

/// Sorts each group that has criteria by its fields' formats. Rows that lack a field come after those that have it,
/// whatever the direction; rows that tie keep their order.
class AbstractSorter : public ISorter {
 public:
  std::unique_ptr<IDaten> sort(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const override;

 protected:
  /// The metadata is borrowed.
  explicit AbstractSorter(const IMetaDataValidierung& meta) : meta_(meta) {}

  const IMetaDataValidierung& getMetaDaten() const { return meta_; }

 private:
  virtual const SortInfo& getSortInfo() const = 0;
  virtual bool sollSortiertWerden(const SortInfo& info, const IDaten& daten, IErgebnis& ergebnis,
                                  ILogger* logger) const = 0;
  /// Sees the tree before it is sorted.
  virtual void nachAufbau(GroupTable& /*tree*/) const {}
  /// Gives the sorted rows of one group their new indexes.
  virtual void nummeriere(std::vector<DataGroupNode>& rows) const = 0;

  void sortGroups(GroupTable& groups, const SortInfo& info) const;

  const IMetaDataValidierung& meta_;
};

}  // namespace torvelrules_46_0
