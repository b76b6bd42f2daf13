#include "runtime/data/txml/EscapeXml.h"

namespace torvelrules_46_0 {
namespace {

// Markup, and what a reader would change: it reads CR as LF everywhere, and tab and LF as blanks in an attribute.
// Empty for a byte that stays as it is.
std::string_view replacementFor(char c, bool inAttribute) {
  switch (c) {
    case '&':
      return "&amp;";
    case '"':
      return "&quot;";
    case '\'':
      return "&apos;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '\r':
      return "&#13;";
    case '\t':
      return inAttribute ? "&#9;" : "";
    case '\n':
      return inAttribute ? "&#10;" : "";
    default:
      return "";
  }
}

std::string escape(std::string_view text, bool inAttribute) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const std::string_view replacement = replacementFor(c, inAttribute);
    if (replacement.empty()) {
      escaped += c;
    } else {
      escaped += replacement;
    }
  }
  return escaped;
}

}  // namespace

std::string escapeXml(std::string_view text) { return escape(text, /*inAttribute=*/false); }

std::string xmlAttribute(std::string_view name, std::string_view value) {
  return ' ' + std::string(name) + "=\"" + escape(value, /*inAttribute=*/true) + '"';
}

}  // namespace torvelrules_46_0
