/*
 * Keeps a stack of matches whose end has not come yet, and turns them into chained occurrences as
 * they close. Entering a node tries it against the child queries of each open match that is not
 * full; leaving it pops the matches of that depth and records their positions. Each match has its
 * own set of rows, one per child query, which its occurrence takes over. Nodes must be entered and
 * left in strict nesting, and none after takeFindings, which gives the findings away.
 */
#include "util/xml/reader/XmlMatchCollector.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quelt::util::xml {
namespace {

using Index = XmlFindings::Index;
constexpr Index kNone = XmlFindings::kNone;

// A query without steps selects nothing itself. It only groups its children.
bool isGroup(const XmlQueryState& query) { return query.steps.empty(); }

// A group needs no limit, as it gets no values. One unlimited query anywhere makes this false, and
// leave then skips the check for completion.
bool isLimited(const XmlQueryState& query) {
  return (isGroup(query) || query.maxValues != XmlQueryState::kUnlimited) &&
         std::ranges::all_of(query.children, isLimited);
}

std::size_t reachBelow(const XmlQueryState& parent) {
  std::size_t reach = 0;
  for (const XmlQueryState& query : parent.children) {
    const std::size_t own = reachOf(query.steps);
    const std::size_t below = reachBelow(query);
    // Steps add up along a branch: two steps above three reach 5. kAnyDepth is the largest size_t,
    // so adding to it would wrap around.
    if (own == kAnyDepth || below == kAnyDepth) return kAnyDepth;
    reach = std::max(reach, own + below);
  }
  return reach;
}

}  // namespace

XmlMatchCollector::XmlMatchCollector(std::string_view document, const XmlQuery& root)
    : findings_(std::make_shared<XmlFindings>(document, root)), root_(findings_->root), allLimited_(isLimited(root_)) {
  open(root_, 0, kNone);
}

std::size_t XmlMatchCollector::reach() const { return reachBelow(root_); }

void XmlMatchCollector::enter(XmlPathView node) {
  // The count is fixed first, since open appends to open_ and a node must not be tried against the
  // matches it opens itself.
  for (std::size_t outer = 0, outerCount = open_.size(); outer < outerCount; ++outer) {
    if (open_[outer].isFull) continue;
    const std::vector<XmlQueryState>& queries = open_[outer].query->children;
    const XmlPathView relative = node.subspan(open_[outer].depth);
    for (std::size_t i = 0; i < queries.size(); ++i) {
      if (matches(queries[i].steps, relative)) open(queries[i], node.size(), rowsOf(outer) + static_cast<Index>(i));
    }
  }
}

void XmlMatchCollector::leave(XmlPathView node, const XmlMatch& match) {
  bool recorded = false;
  while (open_.back().depth == node.size()) {
    if (isGroup(*open_.back().query)) {
      abandon();
      continue;
    }
    const OpenMatch closing = open_.back();
    open_.pop_back();
    const Index count = findings_->rows[closing.row].count;
    // The count is read anew because a match of the same query may have closed inside this one.
    // For //a with a limit of 1, an a within an a takes the place, and the outer one is dropped.
    if (count < closing.query->maxValues) {
      record(closing.row, match, closing.rows);
      recorded = true;
    } else if (count == 0) {
      findings_->unvalued.try_emplace(closing.row, kNone);  // It keeps no values, but it has matched.
    }
  }
  if (recorded && allLimited_) satisfied_ = areSatisfied(root_, open_.front().rows);
}

std::shared_ptr<XmlFindings> XmlMatchCollector::takeFindings() {
  while (open_.size() > 1) abandon();
  const Index rows = open_.front().rows;
  findings_->rootRows = findings_->hasFound(rows, root_.children.size()) ? rows : kNone;
  return std::move(findings_);
}

void XmlMatchCollector::open(const XmlQueryState& query, std::size_t depth, Index row) {
  const bool isFull = row != kNone && findings_->rows[row].count >= query.maxValues;
  open_.push_back({.query = &query, .depth = depth, .row = row, .rows = kNone, .isFull = isFull});
  if (isFull) return;
  // The recursion may reallocate open_, so an index is kept, not a reference.
  const std::size_t self = open_.size() - 1;
  // A group has no node of its own to match, so it opens with its parent, at the same depth.
  for (std::size_t i = 0; i < query.children.size(); ++i) {
    if (isGroup(query.children[i])) open(query.children[i], depth, rowsOf(self) + static_cast<Index>(i));
  }
}

Index XmlMatchCollector::rowsOf(std::size_t openMatch) {
  OpenMatch& match = open_[openMatch];
  if (match.rows == kNone) {
    // The rows of a set are added together, so that child i has the row at this index plus i.
    match.rows = static_cast<Index>(findings_->rows.size());
    for (std::size_t i = 0; i < match.query->children.size(); ++i) findings_->rows.push_back({});
  }
  return match.rows;
}

void XmlMatchCollector::record(Index row, const XmlMatch& match, Index nestedRows) {
  XmlFindings& findings = *findings_;
  // Even an empty slice must point into the document, since its address gives the offset.
  const auto offset = [&findings](const char* position) {
    return static_cast<Index>(position - findings.document.data());
  };
  const auto at = static_cast<Index>(findings.occurrences.size());
  findings.occurrences.push_back({.elementStart = offset(match.element.data()),
                                  .valueStart = offset(match.value.data()),
                                  .valueEnd = offset(match.value.data() + match.value.size()),
                                  .elementEnd = offset(match.element.data() + match.element.size()),
                                  .rows = nestedRows});
  if (match.namespaces) findings.namespaces.emplace_back(at, match.namespaces);

  // The rows share one vector of occurrences, and next chains those of one row. If a row gets 0
  // and then 3, first stays 0, the next of 0 becomes 3, and last is 3.
  XmlFindings::Row& occurrences = findings.rows[row];
  (occurrences.count == 0 ? occurrences.first : findings.occurrences[occurrences.last].next) = at;
  occurrences.last = at;
  ++occurrences.count;
}

// Closes the innermost open match without a value.
void XmlMatchCollector::abandon() {
  const OpenMatch closing = open_.back();
  open_.pop_back();
  if (findings_->hasFound(closing.rows, closing.query->children.size()) &&
      findings_->rows[closing.row].count < closing.query->maxValues) {
    // Inner matches are abandoned before outer ones, so among nested matches of one query the
    // outermost set with findings stays.
    findings_->unvalued.insert_or_assign(closing.row, closing.rows);
  }
}

bool XmlMatchCollector::areSatisfied(const XmlQueryState& parent, Index rows) const {
  for (std::size_t i = 0; i < parent.children.size(); ++i) {
    const XmlQueryState& query = parent.children[i];
    const Index row = rows == kNone ? kNone : rows + static_cast<Index>(i);
    if (!isGroup(query) && (row == kNone || !findings_->isNamed(row) || findings_->rows[row].count < query.maxValues)) {
      return false;
    }
    if (query.children.empty()) continue;

    const std::optional<Index> nested = row == kNone ? std::nullopt : lastNestedRows(query, row);
    if (!nested || !areSatisfied(query, *nested)) return false;
  }
  return true;
}

// The set that the row's query made last: still open for a group. kNone stands for one in which nothing was found.
std::optional<Index> XmlMatchCollector::lastNestedRows(const XmlQueryState& query, Index row) const {
  if (isGroup(query)) {
    // Groups directly below the document close only in takeFindings, so until then open_ alone
    // knows their rows.
    const auto group = std::ranges::find(open_, row, &OpenMatch::row);
    if (group != open_.end()) return group->rows;
  }
  if (const auto unvalued = findings_->unvalued.find(row); unvalued != findings_->unvalued.end()) {
    return unvalued->second == kNone ? std::nullopt : std::optional(unvalued->second);
  }
  const XmlFindings::Row& occurrences = findings_->rows[row];
  if (occurrences.count == 0) return std::nullopt;
  return findings_->occurrences[occurrences.last].rows;
}

}  // namespace quelt::util::xml
