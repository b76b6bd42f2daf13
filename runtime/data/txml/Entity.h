#pragma once

#include <map>
#include <memory>
#include <optional>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/base/interfaces/IDaten.h"

namespace torvelrules_46_0 {

class IMetaDatenartVZApp;

/// One element of a document that is to be written, or that document itself.
struct Entity {
  /// Orders siblings: fields before groups, each kind as the model lists it, repetitions by their indexes.
  struct Place {
    bool isGroup;
    std::ptrdiff_t modelPosition;
    std::vector<int> indizes;

    auto operator<=>(const Place&) const = default;
  };

  /// The absolute path; empty for the document.
  std::string fullName;
  /// Of a field element: its occurrence in the data, and its value.
  std::optional<RtExternalIdentifier> feld;
  std::string wert;
  std::multimap<Place, std::unique_ptr<Entity>> children;
};

/// The document for the data's fields, without the transient ones. Throws `std::invalid_argument` for a path that the
/// model lacks, for too few indexes and for gaps in the indexes.
Entity buildEntityTree(const IDaten& daten, const IMetaDatenartVZApp& datenart);

}  // namespace torvelrules_46_0
