#pragma once

#include <concepts>
#include <cstddef>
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

/// What the queries of an XmlQuery found in a document: one row for each query, with one value for each match.
///
/// Values are slices of the document, which must outlive the set and all sets taken from it. Copies and nested sets are
/// cheap: they share their rows. Asking for a row that does not exist answers "nothing" and never throws.
class XmlResultSet {
 public:
  enum class Code { kOk = 0, kEncodingError = 1, kParserError = 2, kSyntaxError = 3, kNoResults = 5 };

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

  struct Match {
    std::string_view value;                        ///< Between the tags, or between the quotes.
    std::string_view element;                      ///< With its tags; empty for an attribute.
    std::shared_ptr<const Namespaces> namespaces;  ///< Declared on the element itself; null for none.
  };

  struct Row {
    std::shared_ptr<const std::string> name;  ///< The query's path; null while nothing has matched.
    std::vector<Match> matches;
    std::vector<std::vector<Row>> nested;  ///< The rows of the query's children, for each match.
  };

  /// A row, by the index that XmlQuery::addChildQuery() answered or by the path of its query.
  struct RowKey {
    RowKey(std::integral auto index) : key(static_cast<std::size_t>(index)) {}
    RowKey(const std::convertible_to<std::string_view> auto& name) : key(std::string_view(name)) {}

    std::variant<std::size_t, std::string_view> key;
  };

  static constexpr std::size_t kNoRow = std::numeric_limits<std::size_t>::max();

  XmlResultSet() = default;

  /// The result of a reading: a Code::kEncodingError when the parser has no transcoder for the encoding.
  XmlResultSet(std::vector<Row> rows, std::string_view encoding, bool encodingDeclared);

  /// The result of a failed reading, with what it had found until then.
  XmlResultSet(Code code, std::string message, bool encodingDeclared, std::vector<Row> rows = {});

  bool hasError() const { return code_ != Code::kOk; }
  Code getCode() const { return code_; }
  const std::string& getMessage() const { return message_; }

  /// Whether the XML declaration names an encoding.
  bool isEncodingDeclared() const { return encodingDeclared_; }

  /// 0 when nothing in the document matched.
  std::size_t getRowCount() const { return rows_ ? rows_->size() : 0; }

  /// kNoRow also when the query of that name matched nothing.
  std::size_t findRow(std::string_view name) const;
  std::string getRowName(RowKey row) const;

  bool hasValue(RowKey row) const { return getValueCount(row) != 0; }
  std::size_t getValueCount(RowKey row) const { return at(row).matches.size(); }

  /// The first value, or all values, with references resolved; any other markup stays. A value with a reference that
  /// cannot be resolved is empty. Throws ParseException.
  std::string getValue(RowKey row) const;
  std::vector<std::string> getValues(RowKey row) const;

  /// The first value, or all values, as they stand in the document.
  std::optional<std::string_view> findRawValue(RowKey row) const;
  std::vector<std::string_view> getRawValues(RowKey row) const;

  /// A matched element with its tags.
  std::optional<std::string_view> findRawElement(RowKey row, std::size_t match) const;

  /// For each value, the namespaces that its element declares.
  std::vector<Namespaces> getNamespaces(RowKey row) const;

  /// The nested set of the first match; one with Code::kNoResults when there is none.
  XmlResultSet getChildResultSet(RowKey row) const;
  std::vector<XmlResultSet> getChildResultSets(RowKey row) const;

 private:
  const Row& at(RowKey row) const;
  XmlResultSet nestedSet(const std::vector<Row>& rows) const;

  std::shared_ptr<const std::vector<Row>> rows_;
  std::string message_;
  Code code_ = Code::kOk;
  bool encodingDeclared_ = false;
};

}  // namespace quelt::util::xml
