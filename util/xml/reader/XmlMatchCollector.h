#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "util/xml/XmlQuery.h"
#include "util/xml/reader/XmlFindings.h"
#include "util/xml/reader/XmlMatch.h"
#include "util/xml/reader/XmlPath.h"

namespace quelt::util::xml {

/// Fills the rows of a query tree as the nodes of a document go by. Attributes are entered and left as elements are.
class XmlMatchCollector {
 public:
  /// The document must be the one whose nodes are shown, and no longer than XmlFindings::kMaxDocumentSize.
  XmlMatchCollector(std::string_view document, const XmlQuery& root);
  XmlMatchCollector(const XmlMatchCollector&) = delete;
  XmlMatchCollector& operator=(const XmlMatchCollector&) = delete;

  /// Nodes that lie deeper need not be shown.
  std::size_t reach() const;

  void enter(XmlPathView node);
  void leave(XmlPathView node, const XmlMatch& match);

  /// Whether all queries are limited, and the value recorded last has completed them.
  bool isSatisfied() const { return satisfied_; }

  /// Ends the collecting. What was found within a match that is still open is kept, as a nested set without a value.
  std::shared_ptr<XmlFindings> takeFindings();

 private:
  using Index = XmlFindings::Index;

  // A match whose end has not come yet. The first one is the document.
  struct OpenMatch {
    const XmlQueryState* query;
    std::size_t depth;
    Index row;    // In the set of an earlier open match.
    Index rows;   // Of its own set; kNone until something within it matches.
    bool isFull;  // Its row had all its values before it began: nothing within it is collected.
  };

  void open(const XmlQueryState& query, std::size_t depth, Index row);
  Index rowsOf(std::size_t openMatch);
  void record(Index row, const XmlMatch& match, Index nestedRows);
  void abandon();
  bool areSatisfied(const XmlQueryState& parent, Index rows) const;
  std::optional<Index> lastNestedRows(const XmlQueryState& query, Index row) const;

  std::shared_ptr<XmlFindings> findings_;
  const XmlQueryState& root_;
  const bool allLimited_;
  bool satisfied_ = false;
  std::vector<OpenMatch> open_;
};

}  // namespace quelt::util::xml
