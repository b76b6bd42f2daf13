#include "runtime/data/txml/EscapeXml.h"

namespace torvelrules_46_0 {

std::string escapeXml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string xmlAttribute(std::string_view name, std::string_view value) {
  return ' ' + std::string(name) + "=\"" + escapeXml(value) + '"';
}

}  // namespace torvelrules_46_0
