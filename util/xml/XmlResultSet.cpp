#include "util/xml/XmlResultSet.h"

#include <charconv>
#include <cstdint>

#include "util/Characters.h"
#include "util/Utf8.h"
#include "util/xml/Transcoding.h"

namespace quelt::util::xml {
namespace {

constexpr std::pair<std::string_view, char32_t> kPredefinedEntities[] = {
    {"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'},
};

std::optional<char32_t> resolveCharacterNumber(std::string_view digits, int base, const XmlResultSet::Row& row) {
  if (digits.empty()) {
    XmlResultSet::ParseException exception("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    if (row.name) exception.setName(*row.name);
    throw exception;
  }
  std::uint32_t code = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return code != 0 && isUnicodeScalar(code) ? std::optional<char32_t>(code) : std::nullopt;
}

// `reference` is what stands between '&' and ';'.
std::optional<char32_t> resolve(std::string_view reference, const XmlResultSet::Row& row) {
  if (reference.starts_with("#x")) return resolveCharacterNumber(reference.substr(2), 16, row);
  if (reference.starts_with('#')) return resolveCharacterNumber(reference.substr(1), 10, row);
  const std::string name = toLower(reference);
  for (const auto& [entity, character] : kPredefinedEntities) {
    if (name == entity) return character;
  }
  return std::nullopt;
}

std::string decode(std::string_view raw, const XmlResultSet::Row& row) {
  std::string decoded;
  for (std::size_t start = 0; (start = raw.find('&')) != std::string_view::npos;) {
    const std::size_t end = raw.find(';', start);
    if (end == std::string_view::npos) return {};
    const std::optional<char32_t> character = resolve(raw.substr(start + 1, end - start - 1), row);
    if (!character) return {};
    decoded += raw.substr(0, start);
    appendUtf8(decoded, *character);
    raw.remove_prefix(end + 1);
  }
  decoded += raw;
  return decoded;
}

template <typename Item>
auto mapEach(const std::vector<Item>& items, const auto& convert) {
  std::vector<decltype(convert(items.front()))> results;
  results.reserve(items.size());
  for (const Item& item : items) results.push_back(convert(item));
  return results;
}

}  // namespace

XmlResultSet::XmlResultSet(std::vector<Row> rows, std::string_view encoding, bool encodingDeclared)
    : XmlResultSet(Code::kOk, {}, encodingDeclared, std::move(rows)) {
  if (!makeTranscoder(encoding)) {
    code_ = Code::kEncodingError;
    message_ = "Konnte Transcoder fuer \"" + std::string(encoding) + "\" nicht initialisieren";
  }
}

XmlResultSet::XmlResultSet(Code code, std::string message, bool encodingDeclared, std::vector<Row> rows)
    : rows_(std::make_shared<std::vector<Row>>(std::move(rows))),
      message_(std::move(message)),
      code_(code),
      encodingDeclared_(encodingDeclared) {}

std::size_t XmlResultSet::findRow(std::string_view name) const {
  for (std::size_t index = 0; index < getRowCount(); ++index) {
    if (const Row& row = (*rows_)[index]; row.name && *row.name == name) return index;
  }
  return kNoRow;
}

std::string XmlResultSet::getRowName(RowKey row) const {
  const auto& name = at(row).name;
  return name ? *name : std::string();
}

std::string XmlResultSet::getValue(RowKey row) const {
  const Row& found = at(row);
  return found.matches.empty() ? std::string() : decode(found.matches.front().value, found);
}

std::vector<std::string> XmlResultSet::getValues(RowKey row) const {
  const Row& found = at(row);
  return mapEach(found.matches, [&found](const Match& match) { return decode(match.value, found); });
}

std::optional<std::string_view> XmlResultSet::findRawValue(RowKey row) const {
  const std::vector<Match>& matches = at(row).matches;
  return matches.empty() ? std::nullopt : std::optional(matches.front().value);
}

std::vector<std::string_view> XmlResultSet::getRawValues(RowKey row) const {
  return mapEach(at(row).matches, [](const Match& match) { return match.value; });
}

std::optional<std::string_view> XmlResultSet::findRawElement(RowKey row, std::size_t match) const {
  const std::vector<Match>& matches = at(row).matches;
  return match < matches.size() ? std::optional(matches[match].element) : std::nullopt;
}

std::vector<XmlResultSet::Namespaces> XmlResultSet::getNamespaces(RowKey row) const {
  return mapEach(at(row).matches,
                 [](const Match& match) { return match.namespaces ? *match.namespaces : Namespaces(); });
}

XmlResultSet XmlResultSet::getChildResultSet(RowKey row) const {
  const auto& nested = at(row).nested;
  return nested.empty() ? XmlResultSet(Code::kNoResults, "No results", encodingDeclared_) : nestedSet(nested.front());
}

std::vector<XmlResultSet> XmlResultSet::getChildResultSets(RowKey row) const {
  return mapEach(at(row).nested, [this](const std::vector<Row>& rows) { return nestedSet(rows); });
}

const XmlResultSet::Row& XmlResultSet::at(RowKey row) const {
  static const Row kAbsent;
  const auto* name = std::get_if<std::string_view>(&row.key);
  const std::size_t index = name != nullptr ? findRow(*name) : std::get<std::size_t>(row.key);
  return index < getRowCount() ? (*rows_)[index] : kAbsent;
}

XmlResultSet XmlResultSet::nestedSet(const std::vector<Row>& rows) const {
  XmlResultSet set;
  set.rows_ = {rows_, &rows};  // Keeps the whole tree of rows alive.
  set.encodingDeclared_ = encodingDeclared_;
  return set;
}

}  // namespace quelt::util::xml
