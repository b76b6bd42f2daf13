/*
 * Prepares the tree of queries for a reading, and looks up the namespaces of a match.
 */
#include "util/xml/reader/XmlFindings.h"

#include <algorithm>
#include <cstdint>

namespace quelt::util::xml {

XmlQueryState::XmlQueryState(const XmlQuery& query)
    : name(std::make_shared<std::string>(query.getName())),
      steps(parseXmlPath(*name)),
      maxValues(static_cast<std::uint32_t>(query.getMaxValues())),
      children(query.getChildren().begin(), query.getChildren().end()) {}

// A binary search, which relies on the entries being in occurrence order. It may stop at a later
// occurrence, hence the test for equality.
const XmlResultSet::Namespaces* XmlFindings::namespacesOf(Index occurrence) const {
  const auto found = std::ranges::lower_bound(namespaces, occurrence, {}, &decltype(namespaces)::value_type::first);
  return found != namespaces.end() && found->first == occurrence ? found->second.get() : nullptr;
}

}  // namespace quelt::util::xml
