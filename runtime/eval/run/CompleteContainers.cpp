#include "runtime/eval/run/CompleteContainers.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace torvelrules_46_0 {
namespace {

using Identifiers = std::set<RtInternalIdentifier>;
/// The occurrences of one container, each with its covered members.
using Occurrences = std::map<RtInternalIdentifier, Selektion>;
using OccurrencesByPath = std::map<std::string, Occurrences>;

void addToParent(const RtInternalIdentifier& member, const IMetaDataValidierung& meta, OccurrencesByPath& pending) {
  if (const auto parent = parentIdentifier(member, meta.getPfadName(member.getName()))) {
    pending[parent->getName()][*parent][member.getName()].insert(member);
  }
}

bool coversAll(const Selektion& members, const std::set<std::string>& names) {
  return std::ranges::all_of(names, [&](const std::string& name) { return members.contains(name); });
}

/// Where the patterns overlap with the members.
Identifiers intersect(const Identifiers& patterns, const Identifiers& members) {
  Identifiers overlap;
  for (const RtInternalIdentifier& pattern : patterns) {
    for (const RtInternalIdentifier& member : members) {
      if (auto both = pattern.instantiate(member)) overlap.insert(std::move(*both));
    }
  }
  return overlap;
}

/// The occurrences that are complete by themselves, or together: one field may be covered in every row and another in
/// a single one.
Identifiers completeOccurrences(const Occurrences& occurrences, const std::set<std::string>& names) {
  Identifiers complete;
  Identifiers partial;
  Selektion partialMembers;
  for (const auto& [occurrence, members] : occurrences) {
    if (coversAll(members, names)) {
      complete.insert(occurrence);
      continue;
    }
    partial.insert(occurrence);
    for (const auto& [name, identifiers] : members) partialMembers[name].insert(identifiers.begin(), identifiers.end());
  }

  if (coversAll(partialMembers, names)) {
    for (const std::string& name : names) partial = intersect(partial, partialMembers.at(name));
    complete.merge(partial);
  }
  return complete;
}

/// Replaces each full set of rows by one pattern, and drops the rows beyond the last.
Identifiers compactRows(const Identifiers& rows, const std::string& container, int maxRows) {
  Identifiers compact;
  std::map<std::vector<int>, Identifiers> rowsByPattern;
  for (const RtInternalIdentifier& row : rows) {
    if (getLetzterIndex(row) == kJederIndex) {
      compact.insert(row);
    } else if (getLetzterIndex(row) <= maxRows) {
      std::vector<int> pattern = row.getIndices();
      pattern.back() = kJederIndex;
      rowsByPattern[std::move(pattern)].insert(row);
    }
  }
  for (auto& [pattern, siblings] : rowsByPattern) {
    if (std::cmp_less(siblings.size(), maxRows)) {
      compact.merge(siblings);
    } else {
      compact.emplace(container, pattern, kKeinUsb);
    }
  }
  return compact;
}

}  // namespace

Selektion findCompleteContainers(const std::set<RtInternalIdentifier>& fields, const IMetaDataValidierung& meta) {
  OccurrencesByPath pending;
  for (const RtInternalIdentifier& field : fields) addToParent(field, meta, pending);

  Selektion result;
  while (!pending.empty()) {
    // A path sorts after those of its parents, so the last one has no sub-container still to come.
    const auto entry = pending.extract(std::prev(pending.end()));
    const std::string& container = entry.key();
    const int maxRows = meta.getMaxIndicesContainer(container).back();

    Identifiers complete = completeOccurrences(entry.mapped(), meta.getKindNamen(container));
    if (complete.size() > 1 && maxRows != 1) complete = compactRows(complete, container, maxRows);

    for (const RtInternalIdentifier& occurrence : complete) {
      const int row = getLetzterIndex(occurrence);
      if (row == kJederIndex || (row == 1 && maxRows == 1)) addToParent(occurrence, meta, pending);
    }
    if (!complete.empty()) result.emplace(container, std::move(complete));
  }
  return result;
}

}  // namespace torvelrules_46_0
