#include "comp/queltyxo2/services/InheritedNamespaces.h"

#include <set>

#include "runtime/data/txml/EscapeXml.h"

namespace quelt::yxo2 {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kPrefixedDeclaration = "xmlns:";

using Prefixes = std::set<std::string_view>;

std::string_view prefixOf(std::string_view qualifiedName) {
  const std::size_t colon = qualifiedName.find(':');
  return colon == kNone ? std::string_view() : qualifiedName.substr(0, colon);
}

/// Behind the first `end` from `at` on.
std::size_t skipPast(std::string_view text, std::size_t at, std::string_view end) {
  const std::size_t found = text.find(end, at);
  return found == kNone ? kNone : found + end.size();
}

/// In well-formed content every '<' opens markup, and only comments, CDATA sections and processing instructions hold
/// a '<' of their own.
std::size_t findStartTag(std::string_view text, std::size_t at) {
  while ((at = text.find('<', at)) != kNone) {
    const std::string_view markup = text.substr(at);
    if (markup.starts_with("<!--")) {
      at = skipPast(text, at, "-->");
    } else if (markup.starts_with("<![CDATA[")) {
      at = skipPast(text, at, "]]>");
    } else if (markup.starts_with("<?")) {
      at = skipPast(text, at, "?>");
    } else if (markup.starts_with("</")) {
      ++at;  // An end tag has the names of its start tag.
    } else {
      return at;
    }
  }
  return kNone;
}

struct StartTag {
  std::size_t nameEnd;
  std::size_t end;
};

/// Adds the prefixes that the names of the start tag at `at` use to `used`, and those that it declares to `declared`.
StartTag readStartTag(std::string_view text, std::size_t at, Prefixes& used, Prefixes& declared) {
  const std::size_t nameEnd = text.find_first_of(" \t\r\n/>", at);
  if (const std::string_view prefix = prefixOf(text.substr(at + 1, nameEnd - at - 1)); !prefix.empty()) {
    used.insert(prefix);
  }
  at = nameEnd;
  while ((at = text.find_first_not_of(kSpace, at)) != kNone && text[at] != '/' && text[at] != '>') {
    const std::size_t attributeNameEnd = text.find_first_of(" \t\r\n=", at);
    const std::string_view name = text.substr(at, attributeNameEnd - at);
    if (name.starts_with(kPrefixedDeclaration)) {
      declared.insert(name.substr(kPrefixedDeclaration.size()));
    } else if (const std::string_view prefix = prefixOf(name); !prefix.empty()) {
      used.insert(prefix);
    }
    // A value may hold a '>', but no quote of its own kind.
    const std::size_t open = text.find_first_of("\"'", attributeNameEnd);
    at = open == kNone ? kNone : text.find(text[open], open + 1);
    if (at == kNone) break;
    ++at;
  }
  return {.nameEnd = nameEnd, .end = at};
}

/// Whether something is in scope that the element does not declare itself. The envelope may declare hundreds, so
/// this stops at the first.
bool inheritsAny(const NamespaceScope& scope, const Prefixes& declared) {
  for (const util::xml::XmlResultSet::Namespaces* namespaces : scope) {
    for (const auto& [prefix, uri] : *namespaces) {
      if (!prefix.empty() && !declared.contains(prefix)) return true;
    }
  }
  return false;
}

const std::string* findInScope(const NamespaceScope& scope, std::string_view prefix) {
  for (const util::xml::XmlResultSet::Namespaces* namespaces : scope) {
    if (const auto found = namespaces->find(std::string(prefix)); found != namespaces->end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> withInheritedNamespaces(std::string_view userData, const NamespaceScope& scope) {
  const std::size_t firstStart = findStartTag(userData, 0);
  if (firstStart == kNone) return std::nullopt;
  Prefixes used;
  Prefixes declaredFirst;
  const StartTag first = readStartTag(userData, firstStart, used, declaredFirst);
  // The first element's own declarations hold for all of the user data.
  if (first.nameEnd == kNone || !inheritsAny(scope, declaredFirst)) return std::nullopt;
  Prefixes declaredWithin;
  for (std::size_t at = findStartTag(userData, first.end); at != kNone;) {
    at = findStartTag(userData, readStartTag(userData, at, used, declaredWithin).end);
  }

  std::string declarations;
  for (const std::string_view prefix : used) {
    const std::string* uri = declaredFirst.contains(prefix) ? nullptr : findInScope(scope, prefix);
    if (uri != nullptr)
      declarations += torvelrules_46_0::xmlAttribute(std::string(kPrefixedDeclaration) += prefix, *uri);
  }
  if (declarations.empty()) return std::nullopt;

  std::string document;
  document.reserve(userData.size() + declarations.size());
  return document.append(userData.substr(0, first.nameEnd)).append(declarations).append(userData.substr(first.nameEnd));
}

}  // namespace quelt::yxo2
