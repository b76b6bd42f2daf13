/*
 * Gives access to what a reading found, by row and by value, and decodes the text only when it is
 * asked for. A result set is a light view: shared findings, the query whose children are its rows,
 * and the index of its first row. Accessors go through find(), which turns a name or number into a
 * Found, and then follow the chain of occurrences from that row. Nested sets share the same
 * findings and differ in query and first row.
 */
#include "util/xml/XmlResultSet.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "util/Characters.h"
#include "util/Utf8.h"
#include "util/xml/Transcoding.h"
#include "util/xml/reader/XmlFindings.h"

namespace quelt::util::xml {
namespace {

using Index = XmlFindings::Index;
constexpr Index kNone = XmlFindings::kNone;

// The names must be in lower case, since resolve() lowers the reference before it compares.
constexpr std::pair<std::string_view, char32_t> kPredefinedEntities[] = {
    {"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'},
};

// Without digits this throws; every other bad number gives nullopt. "65" in base 10 and "41" in
// base 16 both give 'A', while "0", "12a", a surrogate or a number beyond 32 bits gives nothing.
std::optional<char32_t> resolveCharacterNumber(std::string_view digits, int base) {
  if (digits.empty()) {
    throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
  }
  std::uint32_t code = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return code != 0 && isUnicodeScalar(code) ? std::optional<char32_t>(code) : std::nullopt;
}

// `reference` is what stands between '&' and ';'.
std::optional<char32_t> resolve(std::string_view reference) {
  // The longer prefix has to be tested first, or "#x41" would go to the decimal branch as "x41"
  // and fail.
  if (reference.starts_with("#x")) return resolveCharacterNumber(reference.substr(2), 16);
  if (reference.starts_with('#')) return resolveCharacterNumber(reference.substr(1), 10);
  const std::string name = toLower(reference);
  for (const auto& [entity, character] : kPredefinedEntities) {
    if (name == entity) return character;
  }
  return std::nullopt;
}

std::string decodeValueOf(const XmlQueryState& query, std::string_view raw) {
  try {
    return decodeXmlText(raw);
  } catch (XmlResultSet::ParseException& exception) {
    // The decoder does not know which query the text belongs to, so the name is added here and the
    // same exception travels on.
    exception.setName(*query.name);
    throw;
  }
}

// Calls `visit` with the index and the occurrence, in the order of the row's values.
void forEachOccurrence(const XmlFindings& findings, Index row, const auto& visit) {
  if (row == kNone) return;
  // The values of a row form a linked list of indices into findings.occurrences, which ends with
  // kNone.
  for (Index at = findings.rows[row].first; at != kNone; at = findings.occurrences[at].next) {
    visit(at, findings.occurrences[at]);
  }
}

}  // namespace

// A row that exists, though it may have nothing.
struct XmlResultSet::Found {
  // Refers into the findings, so a Found must not outlive them.
  const XmlQueryState& query;
  Index row;  // kNone when nothing was found in its set.

  std::size_t count(const XmlFindings& findings) const { return row == kNone ? 0 : findings.rows[row].count; }

  // The element type of the vector is whatever `convert` returns, so one walk serves decoded
  // values, raw views and namespaces.
  template <class Convert>
  auto mapEach(const XmlFindings& findings, const Convert& convert) const {
    std::vector<decltype(convert(Index{}, XmlFindings::Occurrence{}))> results;
    results.reserve(count(findings));
    forEachOccurrence(findings, row,
                      [&](Index at, const auto& occurrence) { results.push_back(convert(at, occurrence)); });
    return results;
  }
};

XmlResultSet::XmlResultSet(std::shared_ptr<XmlFindings> findings, std::string_view encoding, bool encodingDeclared)
    : XmlResultSet(Code::kOk, {}, encodingDeclared, std::move(findings)) {
  // A reading that succeeded still ends as kEncodingError when there is no transcoder for its
  // encoding. findings_ can be used here, as the delegated constructor never leaves it null.
  if (!makeTranscoder(encoding)) {
    code_ = Code::kEncodingError;
    findings_->message = "Konnte Transcoder fuer \"" + std::string(encoding) + "\" nicht initialisieren";
  }
}

// Missing findings are replaced by empty ones, so there is a place for the message. query_ and
// rows_ are taken from findings_, which therefore has to be declared before them in the class.
// Without root rows query_ is null, and the set has no rows at all.
XmlResultSet::XmlResultSet(Code code, std::string message, bool encodingDeclared, std::shared_ptr<XmlFindings> findings)
    : findings_(findings ? std::move(findings) : std::make_shared<XmlFindings>(std::string_view(), XmlQuery())),
      query_(findings_->rootRows == kNone ? nullptr : &findings_->root),
      rows_(findings_->rootRows),
      code_(code),
      encodingDeclared_(encodingDeclared) {
  findings_->message = std::move(message);
}

// Takes the findings as they are, even null. That works for kNoResults: with a null query there
// are no rows, so find() answers nothing, and getMessage() returns before it touches findings_.
XmlResultSet::XmlResultSet(std::shared_ptr<XmlFindings> findings, const XmlQueryState* query, std::uint32_t rows,
                           Code code, bool encodingDeclared)
    : findings_(std::move(findings)), query_(query), rows_(rows), code_(code), encodingDeclared_(encodingDeclared) {}

const std::string& XmlResultSet::getMessage() const {
  // An empty string that hides the index constant of the same name within this function. Both
  // strings are static because a reference to them is returned.
  static const std::string kNone;
  static const std::string kNoResults = "No results";
  if (code_ == Code::kNoResults) return kNoResults;
  return hasError() ? findings_->message : kNone;  // A nested set shares the message of a failed reading, not its code.
}

// Counts the queries and not the finds, so a row can exist without having a value.
std::size_t XmlResultSet::getRowCount() const { return query_ != nullptr ? query_->children.size() : 0; }

std::size_t XmlResultSet::findRow(std::string_view name) const {
  if (rows_ == kNone) return kNoRow;
  for (std::size_t index = 0; index < getRowCount(); ++index) {
    const XmlQueryState& query = query_->children[index];
    // The rows of one set lie side by side in the order of the queries, hence the sum. A query
    // whose row is not named is passed over, even if its own name fits.
    if (*query.name == name && findings_->isNamed(rows_ + static_cast<Index>(index))) return index;
  }
  return kNoRow;
}

std::string XmlResultSet::getRowName(RowKey row) const {
  const std::optional<Found> found = find(row);
  return found && found->row != kNone && findings_->isNamed(found->row) ? *found->query.name : std::string();
}

std::size_t XmlResultSet::getValueCount(RowKey row) const {
  const std::optional<Found> found = find(row);
  return found ? found->count(*findings_) : 0;
}

std::string XmlResultSet::getValue(RowKey row) const {
  const std::optional<Found> found = find(row);
  // No value and an empty value look the same here; findRawValue() tells them apart.
  if (!found || found->count(*findings_) == 0) return {};
  return decodeValueOf(found->query, findings_->valueOf(findings_->occurrences[findings_->rows[found->row].first]));
}

std::vector<std::string> XmlResultSet::getValues(RowKey row) const {
  const std::optional<Found> found = find(row);
  if (!found) return {};
  return found->mapEach(*findings_, [&](Index, const XmlFindings::Occurrence& occurrence) {
    return decodeValueOf(found->query, findings_->valueOf(occurrence));
  });
}

std::optional<std::string_view> XmlResultSet::findRawValue(RowKey row) const {
  const std::optional<Found> found = find(row);
  if (!found || found->count(*findings_) == 0) return std::nullopt;
  // References such as &amp; are still in this text, and the view is good only as long as the
  // bytes behind it.
  return findings_->valueOf(findings_->occurrences[findings_->rows[found->row].first]);
}

std::vector<std::string_view> XmlResultSet::getRawValues(RowKey row) const {
  const std::optional<Found> found = find(row);
  if (!found) return {};
  return found->mapEach(
      *findings_, [&](Index, const XmlFindings::Occurrence& occurrence) { return findings_->valueOf(occurrence); });
}

std::optional<std::string_view> XmlResultSet::findRawElement(RowKey row, std::size_t match) const {
  const std::optional<Found> found = find(row);
  // `match` counts from zero. Checking it against the count keeps the walk below inside the chain:
  // match 2 takes two steps from the first occurrence and needs a count of at least 3.
  if (!found || match >= found->count(*findings_)) return std::nullopt;
  Index at = findings_->rows[found->row].first;
  for (std::size_t skipped = 0; skipped < match; ++skipped) at = findings_->occurrences[at].next;
  return findings_->elementOf(findings_->occurrences[at]);
}

std::vector<const XmlResultSet::Namespaces*> XmlResultSet::getNamespaces(RowKey row) const {
  const std::optional<Found> found = find(row);
  if (!found) return {};
  return found->mapEach(*findings_,
                        [&](Index at, const XmlFindings::Occurrence&) { return findings_->namespacesOf(at); });
}

XmlResultSet XmlResultSet::getChildResultSet(RowKey row) const {
  std::vector<XmlResultSet> sets = nestedSets(row, 1);
  // Asks for one set only, so the others are not built. The substitute has null findings and
  // reports kNoResults.
  return sets.empty() ? XmlResultSet(nullptr, nullptr, kNone, Code::kNoResults, encodingDeclared_) : sets.front();
}

std::vector<XmlResultSet> XmlResultSet::getChildResultSets(RowKey row) const { return nestedSets(row, kNoRow); }

std::optional<XmlResultSet::Found> XmlResultSet::find(RowKey row) const {
  const auto* name = std::get_if<std::string_view>(&row.key);
  const std::size_t index = name != nullptr ? findRow(*name) : std::get<std::size_t>(row.key);
  // Also catches kNoRow from a name that was not found. With rows_ at 10, index 2 gives row 12;
  // with rows_ at kNone, the query is still returned, but without a row.
  if (index >= getRowCount()) return std::nullopt;
  return Found{.query = query_->children[index], .row = rows_ == kNone ? kNone : rows_ + static_cast<Index>(index)};
}

// One for each value, and one more for what was found within a match that kept no value.
std::vector<XmlResultSet> XmlResultSet::nestedSets(RowKey row, std::size_t most) const {
  const std::optional<Found> found = find(row);
  // A query without children has nothing to nest, however many values it found.
  if (!found || found->query.children.empty() || found->row == kNone) return {};
  const auto unvalued = findings_->unvalued.find(found->row);
  const bool hasUnvalued = unvalued != findings_->unvalued.end() && unvalued->second != kNone;

  std::vector<XmlResultSet> sets;
  // Up to one set for each value and one extra, but no more than asked for: three values and
  // `most` 1 reserve one place. getChildResultSets() passes kNoRow as a bound that is never
  // reached.
  sets.reserve(std::min(most, found->count(*findings_) + (hasUnvalued ? 1 : 0)));
  const auto add = [&](Index rows) { sets.push_back({findings_, &found->query, rows, Code::kOk, encodingDeclared_}); };
  for (Index at = findings_->rows[found->row].first; at != kNone && sets.size() < most;
       at = findings_->occurrences[at].next) {
    // May be kNone when nothing was found inside this match. The set is added all the same, so
    // that set i belongs to value i.
    add(findings_->occurrences[at].rows);
  }
  // Comes last so as not to shift the others: with two values, the extra set has index 2.
  if (hasUnvalued && sets.size() < most) add(unvalued->second);
  return sets;
}

// Replaces references from left to right and shortens `raw` as it goes. For "a&lt;b", start is 1
// and end is 4, "lt" gives '<', and "b" remains for the last append.
std::string decodeXmlText(std::string_view raw) {
  std::string decoded;
  for (std::size_t start = 0; (start = raw.find('&')) != std::string_view::npos;) {
    const std::size_t end = raw.find(';', start);
    // One unfinished or unknown reference empties the whole result, including what was decoded
    // before it. Only a number without digits, as in "&#;", throws instead.
    if (end == std::string_view::npos) return {};
    const std::optional<char32_t> character = resolve(raw.substr(start + 1, end - start - 1));
    if (!character) return {};
    decoded += raw.substr(0, start);
    appendUtf8(decoded, *character);
    raw.remove_prefix(end + 1);
  }
  decoded += raw;
  return decoded;
}

}  // namespace quelt::util::xml
