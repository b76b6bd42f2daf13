#include "comp/queltyxo2/services/InheritedNamespaces.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "runtime/data/txml/EscapeXml.h"

namespace quelt::yxo2 {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kPrefixedDeclaration = "xmlns:";

using Prefixes = std::vector<std::string_view>;

std::string_view prefixOf(std::string_view qualifiedName) {
  const std::size_t colon = qualifiedName.find(':');
  return colon == kNone ? std::string_view() : qualifiedName.substr(0, colon);
}

/// Behind the first `end` from `at` on.
std::size_t skipPast(std::string_view text, std::size_t at, std::string_view end) {
  const std::size_t found = text.find(end, at);
  return found == kNone ? kNone : found + end.size();
}

/// The next start or end tag. In well-formed content every '<' opens markup, and only comments, CDATA sections and
/// processing instructions hold a '<' of their own.
std::size_t findTag(std::string_view text, std::size_t at) {
  while ((at = text.find('<', at)) != kNone) {
    const std::string_view markup = text.substr(at);
    if (markup.starts_with("<!--")) {
      at = skipPast(text, at, "-->");
    } else if (markup.starts_with("<![CDATA[")) {
      at = skipPast(text, at, "]]>");
    } else if (markup.starts_with("<?")) {
      at = skipPast(text, at, "?>");
    } else {
      return at;
    }
  }
  return kNone;
}

bool isEndTag(std::string_view text, std::size_t at) { return text.substr(at).starts_with("</"); }

/// The prefixes that a start tag's names use, and those that it declares.
struct StartTag {
  std::size_t nameEnd;
  /// At its closing '/' or '>'.
  std::size_t end;
  Prefixes used;
  Prefixes declared;

  bool isEmptyElement(std::string_view text) const { return text[end] == '/'; }
};

/// Reads the start tag at `at` into `tag`, whose lists it reuses.
void readStartTag(std::string_view text, std::size_t at, StartTag& tag) {
  tag.used.clear();
  tag.declared.clear();
  tag.nameEnd = text.find_first_of(" \t\r\n/>", at);
  if (const std::string_view prefix = prefixOf(text.substr(at + 1, tag.nameEnd - at - 1)); !prefix.empty()) {
    tag.used.push_back(prefix);
  }
  at = tag.nameEnd;
  while ((at = text.find_first_not_of(kSpace, at)) != kNone && text[at] != '/' && text[at] != '>') {
    const std::size_t attributeNameEnd = text.find_first_of(" \t\r\n=", at);
    const std::string_view name = text.substr(at, attributeNameEnd - at);
    if (name.starts_with(kPrefixedDeclaration)) {
      tag.declared.push_back(name.substr(kPrefixedDeclaration.size()));
    } else if (const std::string_view prefix = prefixOf(name); !prefix.empty()) {
      tag.used.push_back(prefix);
    }
    // A value may hold a '>', but no quote of its own kind.
    const std::size_t open = text.find_first_of("\"'", attributeNameEnd);
    at = open == kNone ? kNone : text.find(text[open], open + 1);
    if (at == kNone) break;
    ++at;
  }
  tag.end = at;
}

/// The prefixes that the open elements declare, so that a use can be told whether one of them binds it.
class OpenDeclarations {
 public:
  void open(const Prefixes& declared) {
    starts_.push_back(prefixes_.size());
    for (const std::string_view prefix : declared) {
      prefixes_.push_back(prefix);
      ++counts_[prefix];
    }
  }

  void close() {
    if (starts_.empty()) return;
    for (std::size_t at = starts_.back(); at < prefixes_.size(); ++at) --counts_[prefixes_[at]];
    prefixes_.resize(starts_.back());
    starts_.pop_back();
  }

  bool declares(std::string_view prefix) const {
    const auto found = counts_.find(prefix);
    return found != counts_.end() && found->second > 0;
  }

 private:
  Prefixes prefixes_;
  std::vector<std::size_t> starts_;
  std::unordered_map<std::string_view, int> counts_;
};

/// Whether something is in scope that the element does not declare itself. The envelope may declare hundreds, so
/// this stops at the first.
bool inheritsAny(const NamespaceScope& scope, Prefixes declared) {
  std::ranges::sort(declared);
  for (const util::xml::XmlResultSet::Namespaces* namespaces : scope) {
    for (const auto& [prefix, uri] : *namespaces) {
      if (!prefix.empty() && !std::ranges::binary_search(declared, std::string_view(prefix))) return true;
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

/// The prefixes that the user data use where none of their own elements declares them, in order.
std::set<std::string_view> findUnboundPrefixes(std::string_view userData, std::size_t firstStart, StartTag& tag) {
  std::set<std::string_view> unbound;
  OpenDeclarations open;
  for (std::size_t at = firstStart; at != kNone; at = findTag(userData, at + 1)) {
    if (isEndTag(userData, at)) {
      open.close();
      continue;
    }
    readStartTag(userData, at, tag);
    // An element's declarations hold for its own names too.
    open.open(tag.declared);
    for (const std::string_view prefix : tag.used) {
      if (!open.declares(prefix)) unbound.insert(prefix);
    }
    if (tag.end == kNone) break;
    if (tag.isEmptyElement(userData)) open.close();
    at = tag.end;
  }
  return unbound;
}

}  // namespace

std::optional<UserDataInPlace> withInheritedNamespaces(std::string_view userData, const NamespaceScope& scope) {
  const std::size_t firstStart = findTag(userData, 0);
  if (firstStart == kNone || isEndTag(userData, firstStart)) return std::nullopt;
  StartTag tag;
  readStartTag(userData, firstStart, tag);
  // The first element's own declarations hold for all of the user data.
  if (tag.nameEnd == kNone || !inheritsAny(scope, tag.declared)) return std::nullopt;
  const std::size_t firstNameEnd = tag.nameEnd;

  std::string declarations;
  std::size_t carriedBytes = 0;
  for (const std::string_view prefix : findUnboundPrefixes(userData, firstStart, tag)) {
    if (const std::string* uri = findInScope(scope, prefix)) {
      declarations += torvelrules_46_0::xmlAttribute(std::string(kPrefixedDeclaration) += prefix, *uri);
      carriedBytes += prefix.size() + uri->size();
    }
  }
  if (declarations.empty()) return std::nullopt;

  UserDataInPlace inPlace{.text = {}, .carriedBytes = carriedBytes};
  inPlace.text.reserve(userData.size() + declarations.size());
  inPlace.text.append(userData.substr(0, firstNameEnd)).append(declarations).append(userData.substr(firstNameEnd));
  return inPlace;
}

}  // namespace quelt::yxo2
