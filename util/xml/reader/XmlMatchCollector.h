#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/reader/XmlPath.h"

namespace quelt::util::xml {

/// An XmlQuery, prepared for one reading.
struct XmlQueryState {
  explicit XmlQueryState(const XmlQuery& query);

  std::shared_ptr<const std::string> name;
  XmlPath steps;  ///< From a match of the parent.
  std::size_t maxValues;
  std::vector<XmlQueryState> children;
};

/// Fills the rows of a query tree as the nodes of a document go by. Attributes are entered and left as elements are.
class XmlMatchCollector {
 public:
  using Rows = std::vector<XmlResultSet::Row>;

  explicit XmlMatchCollector(const XmlQuery& root);
  XmlMatchCollector(const XmlMatchCollector&) = delete;
  XmlMatchCollector& operator=(const XmlMatchCollector&) = delete;

  /// Nodes that lie deeper need not be shown.
  std::size_t reach() const;

  void enter(XmlPathView node);
  void leave(XmlPathView node, const XmlResultSet::Match& match);

  /// Whether all queries are limited, and the value recorded last has completed them.
  bool isSatisfied() const { return satisfied_; }

  /// Ends the collecting. What was found within a match that is still open is kept, as a nested set without a value.
  Rows takeRows();

 private:
  // A match whose end has not come yet. The first one is the document.
  struct OpenMatch {
    const XmlQueryState* query;
    std::size_t depth;
    XmlResultSet::Row* row;  // In the rows of an earlier open match.
    Rows rows;
  };

  void open(const XmlQueryState& query, std::size_t depth, XmlResultSet::Row* row);
  void abandon();
  bool areSatisfied(const XmlQueryState& parent, const Rows& rows) const;

  const XmlQueryState root_;
  const bool allLimited_;
  bool satisfied_ = false;
  std::vector<OpenMatch> open_;
};

}  // namespace quelt::util::xml
