/*
 * Cuts the document at each '<' and answers with a message at the first limit exceeded: the
 * attributes of one tag, or the declarations of the whole document added up.
 */
#include "util/xml/reader/OversizedMarkup.h"

#include <cstddef>

namespace quelt::util::xml {
namespace {

constexpr std::size_t kMaxAttributes = 256;
constexpr std::size_t kMaxDeclarationBytes = std::size_t{16} * 1024;

// Counts quoted values up to the first '>' outside quotes, so b="1>2" c='3' counts as 2. A quote
// that is not closed ends the count.
std::size_t countAttributes(std::string_view tag) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = tag.find_first_of("\"'>", at)) != std::string_view::npos && tag[at] != '>'; ++at) {
    at = tag.find(tag[at], at + 1);
    if (at == std::string_view::npos) break;
    ++count;
  }
  return count;
}

}  // namespace

std::optional<std::string_view> findOversizedMarkup(std::string_view document) {
  std::size_t declarationBytes = 0;
  // No tag and no content model holds a '<', so each lies within one piece.
  for (std::size_t start = document.find('<'), end = 0; start != std::string_view::npos; start = end) {
    end = document.find('<', start + 1);
    const std::string_view piece = document.substr(start, end - start);
    if (piece.starts_with("<!")) {
      if (piece.starts_with("<!ELEMENT") || piece.starts_with("<!NOTATION")) declarationBytes += piece.size();
      if (declarationBytes > kMaxDeclarationBytes) return "Die DTD ist zu gross";
    } else if (piece.size() > kMaxAttributes && countAttributes(piece) > kMaxAttributes) {
      return "Ein Element hat zu viele Attribute";
    }
  }
  return std::nullopt;
}

}  // namespace quelt::util::xml
