#include "util/xml/reader/XmlMatchCollector.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quelt::util::xml {
namespace {

using Row = XmlResultSet::Row;

constexpr std::size_t toLimit(std::int32_t maxValues) { return static_cast<std::uint32_t>(maxValues); }

// A query without steps selects nothing itself. It only groups its children.
bool isGroup(const XmlQueryState& query) { return query.steps.empty(); }

bool isLimited(const XmlQueryState& query) {
  return (isGroup(query) || query.maxValues != toLimit(XmlQuery::kUnlimited)) &&
         std::ranges::all_of(query.children, isLimited);
}

std::size_t reachBelow(const XmlQueryState& parent) {
  std::size_t reach = 0;
  for (const XmlQueryState& query : parent.children) {
    const std::size_t own = reachOf(query.steps);
    const std::size_t below = reachBelow(query);
    if (own == kAnyDepth || below == kAnyDepth) return kAnyDepth;
    reach = std::max(reach, own + below);
  }
  return reach;
}

bool hasMatched(const Row& row) { return row.name != nullptr; }

}  // namespace

XmlQueryState::XmlQueryState(const XmlQuery& query)
    : name(std::make_shared<std::string>(query.getName())),
      steps(parseXmlPath(*name)),
      maxValues(toLimit(query.getMaxValues())),
      children(query.getChildren().begin(), query.getChildren().end()) {}

XmlMatchCollector::XmlMatchCollector(const XmlQuery& root) : root_(root), allLimited_(isLimited(root_)) {
  open(root_, 0, nullptr);
}

std::size_t XmlMatchCollector::reach() const { return reachBelow(root_); }

void XmlMatchCollector::enter(XmlPathView node) {
  for (std::size_t outer = 0, outerCount = open_.size(); outer < outerCount; ++outer) {
    const std::vector<XmlQueryState>& queries = open_[outer].query->children;
    const XmlPathView relative = node.subspan(open_[outer].depth);
    for (std::size_t i = 0; i < queries.size(); ++i) {
      if (matches(queries[i].steps, relative)) open(queries[i], node.size(), &open_[outer].rows[i]);
    }
  }
}

void XmlMatchCollector::leave(XmlPathView node, const XmlResultSet::Match& match) {
  bool recorded = false;
  while (open_.back().depth == node.size()) {
    if (isGroup(*open_.back().query)) {
      abandon();
      continue;
    }
    auto& [query, depth, row, rows] = open_.back();
    if (!hasMatched(*row)) row->name = query->name;
    if (row->matches.size() < query->maxValues) {
      row->matches.push_back(match);
      if (!rows.empty()) row->nested.push_back(std::move(rows));
      recorded = true;
    }
    open_.pop_back();
  }
  if (recorded && allLimited_) satisfied_ = areSatisfied(root_, open_.front().rows);
}

XmlMatchCollector::Rows XmlMatchCollector::takeRows() {
  while (open_.size() > 1) abandon();
  Rows& rows = open_.front().rows;
  return std::ranges::any_of(rows, hasMatched) ? std::move(rows) : Rows();
}

void XmlMatchCollector::open(const XmlQueryState& query, std::size_t depth, Row* row) {
  open_.push_back({.query = &query, .depth = depth, .row = row, .rows = Rows(query.children.size())});
  Row* childRow = open_.back().rows.data();
  for (const XmlQueryState& child : query.children) {
    if (isGroup(child)) open(child, depth, childRow);
    ++childRow;
  }
}

// Closes the innermost open match without a value.
void XmlMatchCollector::abandon() {
  auto& [query, depth, row, rows] = open_.back();
  if (std::ranges::any_of(rows, hasMatched) && row->matches.size() < query->maxValues) {
    row->name = query->name;
    row->nested.push_back(std::move(rows));
  }
  open_.pop_back();
}

bool XmlMatchCollector::areSatisfied(const XmlQueryState& parent, const Rows& rows) const {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const XmlQueryState& query = parent.children[i];
    const Row& row = rows[i];
    if (!isGroup(query) && (!hasMatched(row) || row.matches.size() < query.maxValues)) return false;
    if (query.children.empty()) continue;

    const auto group = isGroup(query) ? std::ranges::find(open_, &row, &OpenMatch::row) : open_.end();
    if (group == open_.end() && row.nested.empty()) return false;
    if (!areSatisfied(query, group != open_.end() ? group->rows : row.nested.back())) return false;
  }
  return true;
}

}  // namespace quelt::util::xml
