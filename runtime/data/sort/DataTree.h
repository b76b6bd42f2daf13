#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/base/interfaces/IDaten.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"

// User data as a tree of rows, in which a row can move with all that lies below it.

namespace torvelrules_46_0 {

struct DataGroupNode;

/// The rows of each group, by the group's absolute path.
using GroupTable = std::map<std::string, std::vector<DataGroupNode>>;

/// One row of a group.
struct DataGroupNode {
  int index = 1;
  /// The value that the data held under the group's own path, if any.
  std::string text;
  /// The values by the fields' absolute paths.
  std::map<std::string, std::string> fields;
  GroupTable groups;
};

/// The top-level groups, with all rows in the order of their indexes. Throws as `ISorter::sort` does.
GroupTable buildDataTree(const IDaten& daten, const IMetaDataValidierung& meta);

/// Stores the tree's values. Every field gets the index 1 on its own level.
void emitDataTree(const GroupTable& tree, IDaten& target);

}  // namespace torvelrules_46_0
