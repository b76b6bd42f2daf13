#pragma once

#include <optional>
#include <string_view>

namespace quelt::util::xml {

/// Why the parser must not be given the document, if there is a reason: a tag with hundreds of attributes, or a DTD
/// with tens of kilobytes of declarations. Xerces takes in a whole tag or declaration before any handler can object,
/// in a time that grows with the square of the names in it.
///
/// Looks at the bytes alone, so such markup counts even within a comment or a CDATA section.
std::optional<std::string_view> findOversizedMarkup(std::string_view document);

}  // namespace quelt::util::xml
