#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quelt::util::xml {

struct XmlFindings;
struct XmlQueryState;

/// What the queries of an XmlQuery found in a document: one row for each query, with one value for each match.
///
/// Values are slices of the document, which must outlive the set and all sets taken from it. Copies and nested sets are
/// cheap: they share what the reading found. Asking for a row that does not exist answers "nothing" and never throws.
/// A row's values are linked, so that finding the n-th costs n steps; the first costs one.
class XmlResultSet {
 public:
  enum class Code : std::uint8_t { kOk = 0, kEncodingError = 1, kParserError = 2, kSyntaxError = 3, kNoResults = 5 };

  /// A value holds a character reference without digits.
  class ParseException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;

    /// The name of the value's row.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

   private:
    std::string name_;
  };

  /// URIs by prefix.
  using Namespaces = std::map<std::string, std::string>;

  /// A row, by the index that XmlQuery::addChildQuery() answered or by the path of its query.
  struct RowKey {
    RowKey(std::integral auto index) : key(static_cast<std::size_t>(index)) {}
    RowKey(const std::convertible_to<std::string_view> auto& name) : key(std::string_view(name)) {}

    std::variant<std::size_t, std::string_view> key;
  };

  static constexpr std::size_t kNoRow = std::numeric_limits<std::size_t>::max();

  XmlResultSet() = default;

  /// The result of a reading: a Code::kEncodingError when the parser has no transcoder for the encoding.
  XmlResultSet(std::shared_ptr<XmlFindings> findings, std::string_view encoding, bool encodingDeclared);

  /// The result of a failed reading, with what it had found until then.
  XmlResultSet(Code code, std::string message, bool encodingDeclared, std::shared_ptr<XmlFindings> findings = nullptr);

  bool hasError() const { return code_ != Code::kOk; }
  Code getCode() const { return code_; }
  const std::string& getMessage() const;

  /// Whether the XML declaration names an encoding.
  bool isEncodingDeclared() const { return encodingDeclared_; }

  /// 0 when nothing in the document matched.
  std::size_t getRowCount() const;

  /// kNoRow also when the query of that name matched nothing.
  std::size_t findRow(std::string_view name) const;
  std::string getRowName(RowKey row) const;

  bool hasValue(RowKey row) const { return getValueCount(row) != 0; }
  std::size_t getValueCount(RowKey row) const;

  /// The first value, or all values, with references resolved; any other markup stays. A value with a reference that
  /// cannot be resolved is empty. Throws ParseException.
  std::string getValue(RowKey row) const;
  std::vector<std::string> getValues(RowKey row) const;

  /// The first value, or all values, as they stand in the document.
  std::optional<std::string_view> findRawValue(RowKey row) const;
  std::vector<std::string_view> getRawValues(RowKey row) const;

  /// A matched element with its tags.
  std::optional<std::string_view> findRawElement(RowKey row, std::size_t match) const;

  /// For each value, the namespaces that its element declares, or null where it declares none. They belong to the
  /// reading, and live as long as any set taken from it: a document may hold a match for each of its bytes.
  std::vector<const Namespaces*> getNamespaces(RowKey row) const;

  /// The nested set of the first match; one with Code::kNoResults when there is none.
  XmlResultSet getChildResultSet(RowKey row) const;
  std::vector<XmlResultSet> getChildResultSets(RowKey row) const;

 private:
  struct Found;

  XmlResultSet(std::shared_ptr<XmlFindings> findings, const XmlQueryState* query, std::uint32_t rows, Code code,
               bool encodingDeclared);

  std::optional<Found> find(RowKey row) const;
  std::vector<XmlResultSet> nestedSets(RowKey row, std::size_t most) const;

  // Every set is a view of what its reading found: a query, and the first of its rows there. Only the constructors
  // write to the findings.
  std::shared_ptr<XmlFindings> findings_;
  const XmlQueryState* query_ = nullptr;  // Null for a set without rows.
  std::uint32_t rows_ = 0;
  Code code_ = Code::kOk;
  bool encodingDeclared_ = false;
};

/// The text with its references resolved; any other markup stays. A text with a reference that cannot be resolved
/// gives the empty text. Throws XmlResultSet::ParseException, without a name, for a character reference without digits.
std::string decodeXmlText(std::string_view raw);

}  // namespace quelt::util::xml
