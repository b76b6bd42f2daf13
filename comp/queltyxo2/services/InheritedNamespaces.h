#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XmlResultSet.h"

// A block's user data are a slice of the transfer document, and read as a document of their own. Their names may still
// use prefixes that the envelope declares.

namespace quelt::yxo2 {

/// The declarations in scope at a place of a document: those of each enclosing element, innermost first. Borrowed.
using NamespaceScope = std::vector<const util::xml::XmlResultSet::Namespaces*>;

struct UserDataInPlace {
  std::string text;
  /// The length of the prefixes and namespace names carried in. Each declaration stands in the document with more.
  std::size_t carriedBytes;
};

/// The user data as they read in place: a declaration in scope goes onto their first element when one of their names
/// uses its prefix where no element of theirs declares it. Nothing when nothing needs to go. The default namespace
/// stays behind: elements are read by their local names, so it changes nothing, and it could be longer than the user
/// data. The user data must be the content of an element of a well-formed document.
std::optional<UserDataInPlace> withInheritedNamespaces(std::string_view userData, const NamespaceScope& scope);

}  // namespace quelt::yxo2
