/*
 * Sorts user data by copying it into a tree of rows, ordering the rows of each group and writing
 * the tree to a new data object. Subclasses supply the criteria, decide whether to sort, may touch
 * the tree before sorting and number the sorted rows. The input is only read.
 */
#include "runtime/data/sort/AbstractSorter.h"

#include <algorithm>

#include "runtime/base/DatenImpl.h"
#include "runtime/checks/formats/IFormatDefinition.h"

namespace torvelrules_46_0 {
namespace {

/// Whether one row of a group comes before another.
class DataGroupNodeComparator {
 public:
  DataGroupNodeComparator(const std::string& groupPath, const SortInfo::mapped_type& criteria,
                          const IMetaDataValidierung& meta)
      : groupPath_(groupPath), criteria_(criteria), meta_(meta) {}

  bool operator()(const DataGroupNode& a, const DataGroupNode& b) const {
    // Criteria apply in their listed order; a later one matters only when all earlier ones tie.
    for (const auto& [name, order] : criteria_) {
      const int result = compare(a, b, groupPath_ + '/' + name, order);
      if (result != 0) return result < 0;
    }
    // std::ranges::sort is not stable, so the old index is what keeps tied rows in their order.
    return a.index < b.index;
  }

 private:
  int compare(const DataGroupNode& a, const DataGroupNode& b, const std::string& pfad, SortOrder order) const {
    auto first = a.fields.find(pfad);
    auto second = b.fields.find(pfad);
    // Missing fields are settled before the direction is considered; otherwise a descending sort
    // would move those rows to the front.
    if (first == a.fields.end()) return second == b.fields.end() ? 0 : 1;
    if (second == b.fields.end()) return -1;

    if (order != SortOrder::kAscending) std::swap(first, second);
    const IFormatDefinition* format = meta_.getFormatDefinition(meta_.getUniqueName(pfad));
    // Without a format the texts are compared by character, so "10" comes before "9".
    return format != nullptr ? format->vergleicheWerte(first->second, second->second)
                             : first->second.compare(second->second);
  }

  const std::string& groupPath_;
  const SortInfo::mapped_type& criteria_;
  const IMetaDataValidierung& meta_;
};

}  // namespace

std::unique_ptr<IDaten> AbstractSorter::sort(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const {
  const SortInfo& info = getSortInfo();
  // A null result means that no sorted copy was made.
  if (!sollSortiertWerden(info, daten, ergebnis, logger)) return nullptr;

  GroupTable tree = buildDataTree(daten, meta_);
  nachAufbau(tree);
  sortGroups(tree, info);

  auto sorted = std::make_unique<DatenImpl>();
  emitDataTree(tree, *sorted);
  return sorted;
}

void AbstractSorter::sortGroups(GroupTable& groups, const SortInfo& info) const {
  for (auto& [groupPath, rows] : groups) {
    const auto criteria = info.find(groupPath);
    if (criteria != info.end() && !criteria->second.empty()) {
      std::ranges::sort(rows, DataGroupNodeComparator(groupPath, criteria->second, meta_));
      // Numbering has to follow the sort, which still needs the old indexes to break ties.
      nummeriere(rows);
    }
    // Nested groups are visited even where the parent has no criteria. They live inside their row
    // and have already moved with it.
    for (DataGroupNode& row : rows) sortGroups(row.groups, info);
  }
}

}  // namespace torvelrules_46_0
