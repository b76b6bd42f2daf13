/*
 * Converts flat user data into nested groups of rows and back. Building places each value by its
 * path and indexes, creating rows as needed and refusing data that the tree cannot represent.
 * Emitting walks the tree and derives the indexes from the rows' current index members, so a
 * renumbered row takes everything below it along.
 */
#include "runtime/data/sort/DataTree.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/base/text/Paths.h"

namespace torvelrules_46_0 {
namespace {

[[noreturn]] void refuse(const std::string& pfad, std::string_view reason) {
  throw std::runtime_error("Entity '" + pfad + "' " + std::string(reason) + '.');
}

/// The row that the identifier names at the given depth. Missing rows are made on the way.
DataGroupNode& rowAt(GroupTable& groups, const IIdentifier& identifier, int targetDepth, int depth = 0) {
  // Each level uses one more part of the path and one more index. A field with the indexes {2, 3,
  // 1} is led to row 2 of the top group and row 3 of the group below; the final 1 belongs to the
  // field itself.
  std::vector<DataGroupNode>& rows = groups[std::string(pathPrefix(identifier.getPfad(), depth))];
  const int index = identifier.getIndizes()[static_cast<std::size_t>(depth)];
  // The binary search relies on rows being ordered by index, and inserting at the found place
  // keeps them so, whatever order the entries arrive in. An insertion can move the other rows, so
  // a returned reference should be used at once.
  auto row = std::ranges::lower_bound(rows, index, {}, &DataGroupNode::index);
  if (row == rows.end() || row->index != index) row = rows.insert(row, DataGroupNode{.index = index});
  return depth == targetDepth ? *row : rowAt(row->groups, identifier, targetDepth, depth + 1);
}

void add(GroupTable& tree, const IIdentifier& identifier, std::string wert, const IMetaDataValidierung& meta) {
  const std::string& pfad = identifier.getPfad();
  const bool istFeld = meta.existiertFeld(pfad);
  if (!istFeld && !meta.existiertContainer(pfad)) refuse(pfad, "was not found in the generated code");
  const int depth = pathDepth(pfad);
  // The path must have one index per level, and a field needs a group above it, since its value is
  // stored in that group's row.
  if (std::ssize(identifier.getIndizes()) != depth + 1 || (istFeld && depth < 1)) {
    refuse(pfad, "cannot be sorted: its indexes do not fit its path");
  }
  if (identifier.getUsb() != kKeinUsb) refuse(pfad, "cannot be sorted: it belongs to a form copy");

  if (!istFeld) {
    rowAt(tree, identifier, depth).text = std::move(wert);
    return;
  }
  // A row holds one value of each field, and the copy gives it the index 1: a later occurrence would move or vanish.
  const bool erstesVorkommen = identifier.getIndizes().back() == 1;
  // The occurrence is tested first, so a refused one creates no rows. emplace leaves an existing
  // value alone and reports the duplicate through its second member.
  if (!erstesVorkommen || !rowAt(tree, identifier, depth - 1).fields.emplace(pfad, std::move(wert)).second) {
    refuse(pfad, "cannot be sorted: it is a repeated field");
  }
}

void emit(const GroupTable& groups, std::vector<int>& indizes, IDaten& target) {
  for (const auto& [groupPath, rows] : groups) {
    for (const DataGroupNode& row : rows) {
      indizes.push_back(row.index);
      // An empty text stands for no value, so nothing is stored for the group itself.
      if (!row.text.empty()) target.setWert(RtExternalIdentifier(groupPath, indizes, kKeinUsb), row.text);

      // The extra 1 is the field's own level and must be gone before the descent, or nested rows
      // would get one index too many. indizes is shared by the whole recursion, so each push needs
      // its pop.
      indizes.push_back(1);
      for (const auto& [pfad, wert] : row.fields) target.setWert(RtExternalIdentifier(pfad, indizes, kKeinUsb), wert);
      indizes.pop_back();

      emit(row.groups, indizes, target);
      indizes.pop_back();
    }
  }
}

}  // namespace

GroupTable buildDataTree(const IDaten& daten, const IMetaDataValidierung& meta) {
  GroupTable tree;
  for (const auto entry = daten.createIterator(); entry->hasNext(); entry->next()) {
    add(tree, entry->getIdentifier(), daten.getWert(entry->getIdentifier()), meta);
  }
  return tree;
}

void emitDataTree(const GroupTable& tree, IDaten& target) {
  std::vector<int> indizes;
  emit(tree, indizes, target);
}

}  // namespace torvelrules_46_0
