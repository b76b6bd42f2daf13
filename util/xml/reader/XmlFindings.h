#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "util/ChunkedVector.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/reader/XmlPath.h"

namespace quelt::util::xml {

/// An XmlQuery, prepared for one reading.
struct XmlQueryState {
  /// The most values of all, that of XmlQuery::kUnlimited.
  static constexpr std::size_t kUnlimited = std::numeric_limits<std::uint32_t>::max();

  explicit XmlQueryState(const XmlQuery& query);

  std::shared_ptr<const std::string> name;  ///< On the heap, so that the steps stay valid when the state moves.
  XmlPath steps;                            ///< From a match of the parent.
  std::size_t maxValues;
  std::vector<XmlQueryState> children;
};

/// What one reading found, shared by every result set taken from it.
///
/// A document may hold millions of matches, so each costs 24 bytes beyond its text: offsets into the document, and
/// links. A match of a query with children gets the rows of its nested set, 12 bytes for each child, only once a node
/// within it matches one of them. Rows and occurrences only grow, in chunks, so that growing copies nothing.
struct XmlFindings {
  using Index = std::uint32_t;
  static constexpr Index kNone = std::numeric_limits<Index>::max();

  /// Offsets are kept in 32 bits.
  static constexpr std::size_t kMaxDocumentSize = kNone;

  /// One collected match. An attribute has no element of its own: its element is the empty text at its value.
  struct Occurrence {
    Index elementStart;
    Index valueStart;
    Index valueEnd;
    Index elementEnd;
    Index next = kNone;  ///< The next occurrence of the same row.
    Index rows = kNone;  ///< The first row of its nested set; kNone while nothing was found within it.
  };

  /// The occurrences of one query within one match of its parent, linked in the order in which they were completed.
  struct Row {
    Index first = kNone;
    Index last = kNone;
    Index count = 0;
  };

  XmlFindings(std::string_view document, const XmlQuery& query) : document(document), root(query) {}

  std::string_view text(Index start, Index end) const { return document.substr(start, end - start); }
  std::string_view valueOf(const Occurrence& occurrence) const {
    return text(occurrence.valueStart, occurrence.valueEnd);
  }
  std::string_view elementOf(const Occurrence& occurrence) const {
    return text(occurrence.elementStart, occurrence.elementEnd);
  }

  /// Whether the query of the row has matched, with a value or without one.
  bool isNamed(Index row) const { return rows[row].count != 0 || unvalued.contains(row); }

  /// Whether anything was found in the set of rows.
  bool hasFound(Index firstRow, std::size_t count) const {
    for (std::size_t i = 0; i < count && firstRow != kNone; ++i) {
      if (isNamed(firstRow + static_cast<Index>(i))) return true;
    }
    return false;
  }

  /// The namespaces declared on the element of an occurrence, or null.
  const XmlResultSet::Namespaces* namespacesOf(Index occurrence) const;

  std::string_view document;
  const XmlQueryState root;
  Index rootRows = kNone;  ///< kNone when nothing matched at all.
  ChunkedVector<Occurrence> occurrences;
  /// The rows of a set lie together, one for each child of the query that made it.
  ChunkedVector<Row> rows;
  /// Only for the occurrences that have any, in the order of the occurrences.
  std::vector<std::pair<Index, std::shared_ptr<const XmlResultSet::Namespaces>>> namespaces;
  /// Rows whose query matched without a value of its own being kept: of each, the set of what was found within the
  /// match, or kNone. That is a group, a query that keeps no values, or a match that the document's end left open.
  std::unordered_map<Index, Index> unvalued;
  /// Why the reading failed, if it did.
  std::string message;
};

}  // namespace quelt::util::xml
