#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/base/interfaces/IDaten.h"

namespace torvelrules_46_0 {

class IMetaDatenartVZApp;

/// What tells an element from its siblings.
struct EntityPlace {
  bool isGroup;
  /// In the parent's list of fields, or of containers.
  std::ptrdiff_t modelPosition;
  std::vector<int> indizes;
};

/// Orders siblings: fields before groups, each kind as the model lists it, repetitions by their indexes.
struct EntityComparator {
  bool operator()(const EntityPlace& a, const EntityPlace& b) const {
    return std::tie(a.isGroup, a.modelPosition, a.indizes) < std::tie(b.isGroup, b.modelPosition, b.indizes);
  }
};

/// One element of a document that is to be written, or that document itself.
struct Entity {
  /// The absolute path; empty for the document.
  std::string fullName;
  /// Of a field element: its occurrence in the data, and its value.
  std::optional<RtExternalIdentifier> feld;
  std::string wert;
  std::multimap<EntityPlace, std::unique_ptr<Entity>, EntityComparator> children;
};

/// The document for the data's fields, without the transient ones. Throws `std::invalid_argument` for a path that the
/// model lacks, for too few indexes and for gaps in the indexes.
Entity buildEntityTree(const IDaten& daten, const IMetaDatenartVZApp& datenart);

}  // namespace torvelrules_46_0
