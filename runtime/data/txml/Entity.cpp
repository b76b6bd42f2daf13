/*
 * Arranges flat field values as the tree of groups and fields that a document needs.
 * `buildEntityTree` looks up each entry in the metadata, and `addFeld` walks down from the
 * document, creating groups on the way. Each child is filed under a place made of its kind, its
 * position in the model and its indexes. Once all entries are in, `checkGaps` goes through the
 * finished tree and refuses repetitions that are not numbered without gaps.
 */
#include "runtime/data/txml/Entity.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/text/Paths.h"
#include "runtime/data/meta/MetaQueries.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {
namespace {

template <typename Liste>
std::ptrdiff_t positionIn(const Liste& liste, typename Liste::value_type element) {
  // An element that the list lacks gets the list's length, a position behind all others.
  return std::ranges::find(liste, element) - liste.begin();
}

Entity& addChild(Entity& parent, EntityPlace place, std::string_view fullName) {
  // Adds without looking for a child at the same place, so `addFeld` has to search for a group
  // first.
  Entity& child = *parent.children.emplace(std::move(place), std::make_unique<Entity>())->second;
  child.fullName = fullName;
  return child;
}

/// Adds the field's element, and the groups above it that are not there yet.
Entity& addFeld(Entity& document, const IIdentifier& identifier, const IMetaFeld& feld,
                const IMetaDatenartVZApp& datenart) {
  const std::string& pfad = identifier.getPfad();
  const std::vector<int>& indizes = identifier.getIndizes();
  const int groups = pathDepth(pfad);
  // One index is needed for each group and one for the field itself: a field within two groups
  // needs three.
  if (std::ssize(indizes) <= groups) {
    throw std::invalid_argument("The field identifier '" + pfad + "' has too few indexes.");
  }

  Entity* parent = &document;
  const IMetaEntity* parentMeta = &datenart;
  for (int depth = 0; depth < groups; ++depth) {
    const std::string_view name = pathPrefix(pfad, depth);
    const IMetaContainer* container = findContainer(datenart, name);
    // The data type lists its top-level containers under the same key as a container its sub-containers.
    const auto& siblings = property<ContainerListe>(*parentMeta, IMetaContainer::KEY_ContainerListe);
    // A group is told apart by the indexes down to its own depth. For a field with {2, 3, 1} the
    // outer group has {2} and the inner one {2, 3}, so fields that share these indexes meet in the
    // same group.
    EntityPlace place = {.isGroup = true,
                         .modelPosition = positionIn(siblings, container),
                         .indizes = subVector(indizes, 0, static_cast<std::size_t>(depth) + 1)};
    const auto known = parent->children.find(place);
    parent = known != parent->children.end() ? known->second.get() : &addChild(*parent, std::move(place), name);
    parentMeta = container;
  }
  const auto& siblings = property<FelderListe>(*parentMeta, IMetaContainer::KEY_FelderListe);
  return addChild(*parent, {.isGroup = false, .modelPosition = positionIn(siblings, &feld), .indizes = indizes}, pfad);
}

/// A document tells repetitions apart by position alone, so their indexes must run from 1 to their number.
void checkGaps(const Entity& parent) {
  struct Repetitions {
    int count = 0;
    int greatestIndex = 1;
  };
  std::map<std::string_view, Repetitions> byName;
  for (const auto& [place, child] : parent.children) {
    Repetitions& repetitions = byName[child->fullName];
    ++repetitions.count;
    // `back` needs at least one index, which `addFeld` ensures for groups and fields alike.
    repetitions.greatestIndex = std::max(repetitions.greatestIndex, place.indizes.back());
  }
  for (const auto& [name, repetitions] : byName) {
    // Indexes 1 and 3 give a count of 2 but a greatest index of 3, and are refused. Counting
    // starts anew under each parent.
    if (repetitions.count != repetitions.greatestIndex) {
      throw std::invalid_argument("The given data contains gaps (see " + std::string(name) + ").");
    }
  }
  for (const auto& [place, child] : parent.children) checkGaps(*child);
}

}  // namespace

Entity buildEntityTree(const IDaten& daten, const IMetaDatenartVZApp& datenart) {
  Entity document;
  for (const auto entry = daten.createIterator(); entry->hasNext(); entry->next()) {
    const IIdentifier& identifier = entry->getIdentifier();
    const std::string& pfad = identifier.getPfad();
    // An entry for a container adds nothing by itself: groups come into being only through the
    // fields below them.
    if (findContainer(datenart, pfad) != nullptr) continue;
    // The lookup would also take a unique name, which tells nothing of the groups.
    const IMetaFeld* feld = pfad.starts_with('/') ? findFeld(datenart, pfad) : nullptr;
    if (feld == nullptr) {
      throw std::invalid_argument("The field identifier '" + pfad + "' is not modelled in the meta data.");
    }
    // Skipped before anything is added, so a group that holds only transient fields does not
    // appear either.
    if (isTransientField(*feld)) continue;

    Entity& element = addFeld(document, identifier, *feld, datenart);
    element.feld.emplace(identifier);
    element.wert = daten.getWert(identifier);
  }
  // Must wait for the last entry, since a later one may still fill a gap.
  checkGaps(document);
  return document;
}

}  // namespace torvelrules_46_0
