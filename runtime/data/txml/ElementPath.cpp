#include "runtime/data/txml/ElementPath.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace torvelrules_46_0 {
namespace {

// What an ordinary block needs. Each stays below a kilobyte: the allocator serves a larger piece only after tidying up
// what was freed, and a reader is made for every block.
constexpr std::size_t kUsualDepth = 8;
constexpr std::size_t kUsualPathLength = 128;
constexpr std::size_t kUsualChildren = 32;
constexpr std::size_t kUsualNames = 256;

/// No child: an empty subtree.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

}  // namespace

bool TXMLIdentifierImpl::operator<(const TXMLIdentifierImpl& other) const {
  if (pfad != other.pfad) return pfad < other.pfad;
  const auto [own, theirs] = std::ranges::mismatch(indizes, other.indizes);
  return own != indizes.end() && theirs != other.indizes.end() && *own < *theirs;
}

ElementPath::ElementPath() {
  current_.pfad.reserve(kUsualPathLength);
  current_.indizes.reserve(kUsualDepth);
  children_.reserve(kUsualChildren);
  names_.reserve(kUsualNames);
  levels_.reserve(kUsualDepth);
  levels_.push_back({.first = 0, .root = kNone});
}

void ElementPath::enter(std::string_view name) {
  Index found = kNone;
  const Index root = insert(levels_.back().root, name, found);
  levels_.back().root = root;

  current_.pfad += '/';
  current_.pfad += name;
  current_.indizes.push_back(++children_[found].count);
  levels_.push_back({.first = static_cast<Index>(children_.size()), .root = kNone});
}

void ElementPath::leave() {
  const Index first = levels_.back().first;
  names_.resize(startOf(first));
  children_.resize(first);
  levels_.pop_back();
  current_.indizes.pop_back();
  current_.pfad.erase(current_.pfad.rfind('/'));
}

ElementPath::Index ElementPath::insert(Index node, std::string_view name, Index& found) {
  if (node == kNone) {
    found = add(name);
    return found;
  }
  const int order = name.compare(nameOf(node));
  if (order == 0) {
    found = node;
    return node;
  }
  const Side side = order < 0 ? kBefore : kAfter;
  const Index subtree = children_[node].below[side];
  const int height = heightOf(subtree);
  // Adding may move the children, so `node` is looked up again afterwards.
  const Index changed = insert(subtree, name, found);
  children_[node].below[side] = changed;
  // Where the subtree kept its height, this one keeps its balance.
  return heightOf(changed) == height ? node : balance(node);
}

ElementPath::Index ElementPath::add(std::string_view name) {
  // Indexes and offsets take 32 bits, which keeps a child small. Past that the walk refuses to grow, as a vector would.
  if (children_.size() >= kNone - 1 || name.size() > kNone - names_.size()) throw std::length_error("ElementPath");
  names_ += name;
  children_.push_back({.end = static_cast<Index>(names_.size()), .below = {kNone, kNone}});
  return static_cast<Index>(children_.size() - 1);
}

ElementPath::Index ElementPath::balance(Index node) {
  const std::array<Index, 2>& below = children_[node].below;
  const int tilt = heightOf(below[kAfter]) - heightOf(below[kBefore]);
  if (tilt >= -1 && tilt <= 1) {
    updateHeight(node);
    return node;
  }
  const Side heavy = tilt > 0 ? kAfter : kBefore;
  const Side light = tilt > 0 ? kBefore : kAfter;
  const Index child = below[heavy];
  // A child that leans inwards is first straightened, or the rotation below would leave the tree as uneven as before.
  if (heightOf(children_[child].below[light]) > heightOf(children_[child].below[heavy])) {
    children_[node].below[heavy] = rotate(child, light);
  }
  return rotate(node, heavy);
}

ElementPath::Index ElementPath::rotate(Index node, Side side) {
  const Side other = side == kBefore ? kAfter : kBefore;
  const Index lifted = children_[node].below[side];
  children_[node].below[side] = children_[lifted].below[other];
  children_[lifted].below[other] = node;
  updateHeight(node);
  updateHeight(lifted);
  return lifted;
}

int ElementPath::heightOf(Index node) const { return node == kNone ? 0 : children_[node].height; }

void ElementPath::updateHeight(Index node) {
  Child& child = children_[node];
  child.height = static_cast<std::uint8_t>(1 + std::max(heightOf(child.below[kBefore]), heightOf(child.below[kAfter])));
}

std::string_view ElementPath::nameOf(Index child) const {
  const std::size_t start = startOf(child);
  return std::string_view(names_).substr(start, children_[child].end - start);
}

std::size_t ElementPath::startOf(Index child) const { return child == 0 ? 0 : children_[child - 1].end; }

}  // namespace torvelrules_46_0
