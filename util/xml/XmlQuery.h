#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelt::util::xml {

/// A node in a tree of path queries. Each child of the root fills one row of the result set; each match of a query with
/// children gets a nested result set with one row for each of them.
///
/// A path is relative to the match of its parent and consists of local names: "Zusatz/Info" selects all such elements,
/// "Empfaenger[1]" only the first of its name, "Empfaenger/@id" an attribute, and "a//b" every b at any depth below a.
class XmlQuery {
 public:
  static constexpr std::int32_t kUnlimited = -1;

  /// A root.
  XmlQuery() = default;

  /// A query that collects the first `maxValues` matches of a path.
  XmlQuery(std::string_view name, std::int32_t maxValues) : name_(name), maxValues_(maxValues) {}

  /// A root with one unlimited query.
  explicit XmlQuery(std::string_view path) : children_{XmlQuery(path, kUnlimited)} {}

  /// A root with one query.
  static XmlQuery rootOf(XmlQuery child) {
    XmlQuery root;
    root.addChildQuery(std::move(child));
    return root;
  }

  /// Answers the index of the query's row.
  std::size_t addChildQuery(XmlQuery query) {
    children_.push_back(std::move(query));
    return children_.size() - 1;
  }

  /// Adds an unlimited query without children.
  std::size_t addChildQuery(std::string_view path) { return addChildQuery(XmlQuery(path, kUnlimited)); }

  const std::string& getName() const { return name_; }
  std::int32_t getMaxValues() const { return maxValues_; }
  const std::vector<XmlQuery>& getChildren() const { return children_; }

 private:
  std::string name_ = "/";
  std::int32_t maxValues_ = kUnlimited;
  std::vector<XmlQuery> children_;
};

}  // namespace quelt::util::xml
