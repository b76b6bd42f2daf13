#pragma once

#include <memory>
#include <string_view>

#include "util/xml/XmlResultSet.h"

namespace quelt::util::xml {

/// A node of the document at its end, as slices of the document.
struct XmlMatch {
  std::string_view value;                                      ///< Between the tags, or between the quotes.
  std::string_view element;                                    ///< With its tags; for an attribute, empty at its value.
  std::shared_ptr<const XmlResultSet::Namespaces> namespaces;  ///< Declared on the element itself; null for none.
};

}  // namespace quelt::util::xml
