/*
 * Keeps identifiers as small entries over two trees: one of path segments, and one of the Usb
 * followed by all indexes but the last. An entry holds its node in the index tree and its last
 * index. The entries of a path form a sorted ring, in which the path's lastEntry leads on to the
 * first. `add` creates missing nodes and links the entry in, while `contains` only looks things
 * up. A Cursor has the siblings sorted, then visits the paths in order and goes round each ring
 * once.
 */
#include "comp/queltyxo2/data/OccurrenceTrees.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "util/Strings.h"

namespace quelt::yxo2 {
namespace {

/// Looking for a name or a node along all of them, or for a child along the list of a node's children, costs little up
/// to this many.
constexpr std::size_t kFew = 64;

// Compares instead of subtracting, since the difference of two ints may overflow.
int threeWay(int left, int right) { return (left > right) - (left < right); }

NodeIndex::Hash hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

/// Calls `visit` with each text between the slashes, the empty ones included.
void forEachSegment(std::string_view pfad, auto&& visit) {
  // "/A/B" gives "", "A" and "B", and an empty path gives one empty segment. A visitor that
  // returns false ends the loop.
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(pfad.find('/', start), pfad.size());
    if (!visit(pfad.substr(start, end - start)) || end == pfad.size()) return;
    start = end + 1;
  }
}

}  // namespace

bool OccurrenceTrees::add(const rules::IIdentifier& identifier) {
  // Throws before anything is changed, and ensures the last index that is read below.
  const std::vector<int>& indizes = requireIndizes(identifier);
  if (paths_.empty()) {
    paths_.push_back({.parent = kNone, .name = 0});
    indexes_.push_back({.parent = kNone, .value = 0, .depth = 0});
  }
  // The reference is held to the end of the method; nothing after pathOf adds to paths_.
  PathNode& path = paths_[pathOf(identifier.getPfad())];
  const Entry entry{.leadingIndexes = leadingIndexesOf(identifier), .lastIndex = indizes.back()};
  bool found = false;
  const std::uint32_t before = findPlace(path, entry, found);
  // A duplicate leaves the trees as they were, since its path and index nodes were there already.
  if (found) return false;

  const auto id = static_cast<std::uint32_t>(entries_.size());
  Entry& added = entries_.push_back(entry);
  if (path.lastEntry == kNone) {
    // A lone entry is both first and last, so its ring leads back to itself.
    added.next = path.lastEntry = id;
    return true;
  }
  // The first follows the last.
  Entry& previous = entries_[before == kNone ? path.lastEntry : before];
  // With the ring 2, 5, 7, adding 3 links it between 2 and 5. Adding 1 finds no entry before it,
  // so it goes behind 7, where the ring starts again, and 7 stays the last.
  added.next = std::exchange(previous.next, id);
  if (before == path.lastEntry) path.lastEntry = id;
  return true;
}

bool OccurrenceTrees::contains(const rules::IIdentifier& identifier) const {
  const std::vector<int>& indizes = requireIndizes(identifier);
  // Before the first `add` there are no root nodes from which the lookups could start.
  if (size() == 0) return false;
  const std::optional<std::uint32_t> path = findPath(identifier.getPfad());
  const std::optional<std::uint32_t> leading = path ? findLeadingIndexes(identifier) : std::nullopt;
  if (!leading) return false;
  bool found = false;
  findPlace(paths_[*path], {.leadingIndexes = *leading, .lastIndex = indizes.back()}, found);
  return found;
}

bool OccurrenceTrees::hasBelowRoot(std::string_view name) const {
  if (size() == 0) return false;
  // A path such as "/A/B" starts with an empty segment, so "A" lies two levels below the root.
  const std::optional<std::uint32_t> empty = findName("");
  const std::optional<std::uint32_t> named = findName(name);
  const std::optional<std::uint32_t> top = empty && named ? findChild(kRoot, *empty) : std::nullopt;
  const std::optional<std::uint32_t> element = top ? findChild(*top, *named) : std::nullopt;
  // Something must lie below the element: "/A/B" makes this true for "A", but "/A" alone does not.
  return element && paths_[*element].firstChild != kNone;
}

void OccurrenceTrees::shrinkToFit() {
  names_.shrink_to_fit();
  nameEnds_.shrink_to_fit();
  paths_.shrinkToFit();
  indexes_.shrinkToFit();
  entries_.shrinkToFit();
  // The lookups hold only numbers, so a rebuild needs the hash of each node again. They are absent
  // while every list is short.
  if (Lookups* lookups = lookups_.get()) {
    lookups->names.shrinkToFit([this](std::uint32_t name) { return hashOf(nameAt(name)); });
    lookups->pathChildren.shrinkToFit([this](std::uint32_t path) { return pathKey(path); });
    lookups->indexChildren.shrinkToFit([this](std::uint32_t node) { return indexKey(node); });
  }
  // Holds nothing but shortcuts for adding; the next `add` starts again from the roots.
  lastAdded_.reset();
}

// Paths.

std::string_view OccurrenceTrees::nameAt(std::uint32_t name) const {
  // The names lie end to end in one string. With "", "A" and "BC" the text is "ABC" and the ends
  // are 0, 1 and 3, so name 2 covers 1 to 3.
  const std::uint32_t start = name == 0 ? 0 : nameEnds_[name - 1];
  return std::string_view(names_).substr(start, nameEnds_[name] - start);
}

bool OccurrenceTrees::namesIndexed() const { return nameEnds_.size() > kFew; }

std::optional<std::uint32_t> OccurrenceTrees::findName(std::string_view name) const {
  const auto named = [&](std::uint32_t known) { return nameAt(known) == name; };
  // nameOf fills the lookup in the same call that takes the count past kFew, so it exists here.
  if (namesIndexed()) return lookups_.get()->names.find(hashOf(name), named);
  for (std::uint32_t known = 0; known < nameEnds_.size(); ++known) {
    if (named(known)) return known;
  }
  return std::nullopt;
}

std::uint32_t OccurrenceTrees::nameOf(std::string_view name) {
  if (const std::optional<std::uint32_t> known = findName(name)) return *known;
  const auto id = static_cast<std::uint32_t>(nameEnds_.size());
  names_ += name;
  nameEnds_.push_back(static_cast<std::uint32_t>(names_.size()));
  // The name with id 64 brings the count to 65, and names 0 to 64 go in together; later names go
  // in one by one. The new name must already be stored, because its hash is taken from there.
  if (namesIndexed()) {
    const auto hashOfName = [this](std::uint32_t known) { return hashOf(nameAt(known)); };
    // With the first that is one too many, those before it.
    for (std::uint32_t known = id == kFew ? 0 : id; known <= id; ++known) {
      lookups_.make().names.insert(hashOfName(known), known, hashOfName);
    }
  }
  return id;
}

std::optional<std::uint32_t> OccurrenceTrees::findPath(std::string_view pfad) const {
  std::optional<std::uint32_t> node = kRoot;
  forEachSegment(pfad, [&](std::string_view segment) {
    const std::optional<std::uint32_t> name = findName(segment);
    node = name ? findChild(*node, *name) : std::nullopt;
    // Ends at the first segment without a node, so the next turn can rely on `node`.
    return node.has_value();
  });
  return node;
}

std::uint32_t OccurrenceTrees::pathOf(std::string_view pfad) {
  LastAdded& last = lastAdded_.make();
  // Rows of one field come with the same path again and again, and need no search.
  if (!last.pathNodes.empty() && pfad == last.pfad) return last.pathNodes.back();
  // A segment that ends at a slash which both paths share is the same in both.
  const std::size_t shared = util::commonPrefixLength(pfad, last.pfad);
  // Counts the segments that end before the shared length. After "/A/BC" the ends are 0, 2 and 5;
  // "/A/BD" shares 4 characters, so 2 segments are kept and the work resumes at 3. An end equal to
  // the shared length does not count, as "B" may go on as "BC".
  const auto kept = static_cast<std::size_t>(std::ranges::lower_bound(last.pathEnds, shared) - last.pathEnds.begin());
  last.pathNodes.resize(kept);
  last.pathEnds.resize(kept);
  std::uint32_t node = kept == 0 ? kRoot : last.pathNodes.back();
  const std::size_t rest = kept == 0 ? 0 : last.pathEnds.back() + 1;
  forEachSegment(pfad.substr(rest), [&](std::string_view segment) {
    node = childOf(node, nameOf(segment));
    last.pathNodes.push_back(node);
    // The segments are views into `pfad`, so the difference of the pointers is the offset in the
    // whole path, not just in the rest.
    last.pathEnds.push_back(static_cast<std::size_t>(segment.data() - pfad.data()) + segment.size());
    return true;
  });
  last.pfad.assign(pfad);
  return node;
}

std::optional<std::uint32_t> OccurrenceTrees::findChild(std::uint32_t parent, std::uint32_t name) const {
  if (paths_[parent].childrenIndexed) {
    const NodeIndex::Hash key = NodeIndex::keyOf(parent, name);
    // A key names exactly one parent and name, so equal keys mean the wanted child.
    return lookups_.get()->pathChildren.find(key, [&](std::uint32_t path) { return pathKey(path) == key; });
  }
  for (std::uint32_t child = paths_[parent].firstChild; child != kNone; child = paths_[child].nextSibling) {
    if (paths_[child].name == name) return child;
  }
  return std::nullopt;
}

std::uint32_t OccurrenceTrees::childOf(std::uint32_t parent, std::uint32_t name) {
  if (const std::optional<std::uint32_t> known = findChild(parent, name)) return *known;
  const auto id = static_cast<std::uint32_t>(paths_.size());
  // The new child goes to the front of the list, which costs no walk but breaks the order of
  // names; sortSiblings restores it before the next walk.
  paths_.push_back({.parent = parent, .name = name, .nextSibling = paths_[parent].firstChild});
  paths_[parent].firstChild = id;
  siblingsSorted_ = false;
  // Indexed children stay linked as siblings as well, because walks follow the list and not the
  // lookup.
  if (paths_[parent].childrenIndexed) {
    lookups_.make().pathChildren.insert(pathKey(id), id, [this](std::uint32_t path) { return pathKey(path); });
  } else {
    indexChildrenIfMany(parent);
  }
  return id;
}

void OccurrenceTrees::indexChildrenIfMany(std::uint32_t parent) {
  std::size_t count = 0;
  std::uint32_t child = paths_[parent].firstChild;
  // Stops at 65, so a child added to a short list costs at most that many steps.
  for (; child != kNone && count <= kFew; child = paths_[child].nextSibling) ++count;
  if (count <= kFew) return;
  paths_[parent].childrenIndexed = 1;
  for (child = paths_[parent].firstChild; child != kNone; child = paths_[child].nextSibling) {
    lookups_.make().pathChildren.insert(pathKey(child), child, [this](std::uint32_t path) { return pathKey(path); });
  }
}

// Indexes.

std::optional<std::uint32_t> OccurrenceTrees::findLeadingIndexes(const rules::IIdentifier& identifier) const {
  // The Usb is the first level below the root: Usb 2 with [1, 4, 3] leads over 2, 1 and 4, and the
  // 3 is left to the entry. The loop below needs at least one index, which `contains` has checked.
  std::optional<std::uint32_t> node = findIndexChild(kRoot, identifier.getUsb());
  const std::vector<int>& indizes = identifier.getIndizes();
  for (auto index = indizes.begin(); node && index + 1 != indizes.end(); ++index) node = findIndexChild(*node, *index);
  return node;
}

std::uint32_t OccurrenceTrees::leadingIndexesOf(const rules::IIdentifier& identifier) {
  const std::vector<int>& indizes = identifier.getIndizes();
  LastAdded& last = lastAdded_.make();
  // Collects the Usb and all indexes but the last in a vector that is reused from call to call.
  last.nextLeadingIndexes.assign(1, identifier.getUsb());
  last.nextLeadingIndexes.insert(last.nextLeadingIndexes.end(), indizes.begin(), indizes.end() - 1);
  const std::vector<int>& leading = last.nextLeadingIndexes;
  const auto kept = static_cast<std::size_t>(std::ranges::mismatch(leading, last.leadingIndexes).in1 - leading.begin());
  // If nothing differs from the last identifier, its node is still right. Otherwise only the
  // levels behind the common start are looked up: from Usb 2 with 1, 1 to Usb 2 with 1, 2 that is
  // a single one.
  if (kept != leading.size() || kept != last.leadingIndexes.size()) {
    last.indexNodes.resize(kept);
    std::uint32_t node = kept == 0 ? kRoot : last.indexNodes.back();
    for (auto index = leading.begin() + static_cast<std::ptrdiff_t>(kept); index != leading.end(); ++index) {
      node = indexChildOf(node, *index);
      last.indexNodes.push_back(node);
    }
    last.nextLeadingIndexes.swap(last.leadingIndexes);
  }
  // The list holds at least the Usb, so there is a last node even for an identifier with one
  // index.
  return last.indexNodes.back();
}

bool OccurrenceTrees::indexNodesIndexed() const { return indexes_.size() > kFew; }

std::optional<std::uint32_t> OccurrenceTrees::findIndexChild(std::uint32_t parent, int value) const {
  // The conversion to unsigned maps different ints to different labels, negative ones included, so
  // comparing keys is enough.
  const NodeIndex::Hash key = NodeIndex::keyOf(parent, static_cast<std::uint32_t>(value));
  const auto keyed = [&](std::uint32_t node) { return indexKey(node) == key; };
  if (indexNodesIndexed()) return lookups_.get()->indexChildren.find(key, keyed);
  // Begins behind the root, which has no value of its own.
  for (std::uint32_t node = kRoot + 1; node < indexes_.size(); ++node) {
    if (keyed(node)) return node;
  }
  return std::nullopt;
}

std::uint32_t OccurrenceTrees::indexChildOf(std::uint32_t parent, int value) {
  if (const std::optional<std::uint32_t> known = findIndexChild(parent, value)) return *known;
  const auto id = static_cast<std::uint32_t>(indexes_.size());
  // The root has depth 0 and a Usb node 1, so a node's depth is the number of values on its chain.
  indexes_.push_back({.parent = parent, .value = value, .depth = indexes_[parent].depth + 1});
  // The root counts too: node 64 brings the size to 65, and nodes 1 to 64 go in. The root itself
  // is never inserted.
  if (indexNodesIndexed()) {
    const auto keyOf = [this](std::uint32_t node) { return indexKey(node); };
    // With the first that is one too many, those before it.
    for (std::uint32_t node = id == kFew ? kRoot + 1 : id; node <= id; ++node) {
      lookups_.make().indexChildren.insert(keyOf(node), node, keyOf);
    }
  }
  return id;
}

NodeIndex::Hash OccurrenceTrees::indexKey(std::uint32_t node) const {
  return NodeIndex::keyOf(indexes_[node].parent, static_cast<std::uint32_t>(indexes_[node].value));
}

// Order.

int OccurrenceTrees::compare(const Entry& left, const Entry& right) const {
  std::uint32_t own = left.leadingIndexes;
  std::uint32_t theirs = right.leadingIndexes;
  // The same node means the same Usb and leading indexes, so the last index decides.
  if (own == theirs) return threeWay(left.lastIndex, right.lastIndex);
  const std::uint32_t ownDepth = indexes_[own].depth;
  const std::uint32_t theirDepth = indexes_[theirs].depth;
  // The index that follows the shorter one's leading indexes, in each.
  int ownNext = left.lastIndex;
  int theirNext = right.lastIndex;
  // Lifts the deeper side to the depth of the other, keeping the value just left behind. For [1,
  // 2, 3] against [1, 5] with one Usb, the left side climbs from 2 to 1 and keeps the 2, which is
  // then compared with 5.
  for (; indexes_[own].depth > theirDepth; own = indexes_[own].parent) ownNext = indexes_[own].value;
  for (; indexes_[theirs].depth > ownDepth; theirs = indexes_[theirs].parent) theirNext = indexes_[theirs].value;
  if (own != theirs) {
    // Both are equally deep and differ, so climbing in step ends at the highest level where they
    // part, at the latest below the root. That level decides.
    while (indexes_[own].parent != indexes_[theirs].parent) {
      own = indexes_[own].parent;
      theirs = indexes_[theirs].parent;
    }
    return threeWay(indexes_[own].value, indexes_[theirs].value);
  }
  if (ownNext != theirNext) return threeWay(ownNext, theirNext);
  // All values of the shorter one match, so it comes first: [1, 2] before [1, 2, 3].
  return threeWay(static_cast<int>(ownDepth), static_cast<int>(theirDepth));
}

std::uint32_t OccurrenceTrees::findPlace(const PathNode& path, const Entry& entry, bool& found) const {
  found = false;
  if (path.lastEntry == kNone) return kNone;
  // Entries that arrive in order are placed with a single comparison. The result is the entry to
  // insert behind, or the equal one if `found` is set.
  if (const int order = compare(entries_[path.lastEntry], entry); order <= 0) {
    found = order == 0;
    return path.lastEntry;
  }
  // The last one comes after it, so the walk from the first ends there at the latest.
  std::uint32_t before = kNone;
  for (std::uint32_t at = entries_[path.lastEntry].next;; at = entries_[at].next) {
    const int order = compare(entries_[at], entry);
    if (order > 0) break;
    found = order == 0;
    if (found) return at;
    before = at;
  }
  return before;
}

void OccurrenceTrees::sortSiblings() const {
  // Relinks the lists even in a const object, so the first walk after new paths is more than a
  // mere read.
  if (siblingsSorted_) return;
  std::vector<std::uint32_t> children;
  for (std::size_t node = 0; node < paths_.size(); ++node) {
    children.clear();
    for (std::uint32_t child = paths_[node].firstChild; child != kNone; child = paths_[child].nextSibling) {
      children.push_back(child);
    }
    if (children.size() < 2) continue;
    std::ranges::sort(children, {}, [this](std::uint32_t child) { return nameAt(paths_[child].name); });
    paths_[node].firstChild = children.front();
    // Runs one step past the last child so that its old link is replaced by kNone.
    for (std::size_t next = 1; next <= children.size(); ++next) {
      paths_[children[next - 1]].nextSibling = next < children.size() ? children[next] : kNone;
    }
  }
  siblingsSorted_ = true;
}

// "A" comes before "A-B" and "A.B", and those before "A/B", because '-' and '.' sort before the slash: so the paths
// below a node may come after some of the siblings that follow it.
bool OccurrenceTrees::belowComesFirst(std::uint32_t earlier, std::uint32_t later) const {
  const std::string_view below = nameAt(paths_[earlier].name);
  const std::string_view own = nameAt(paths_[later].name);
  // Siblings have different names, so a later one that starts with the earlier is longer and has a
  // character to compare. For "A", the sibling "A-B" comes before "A/...", but "AB" comes after
  // it.
  return !own.starts_with(below) || static_cast<unsigned char>('/') < static_cast<unsigned char>(own[below.size()]);
}

void OccurrenceTrees::followIndexes(std::uint32_t node, std::vector<std::uint32_t>& chain,
                                    std::vector<int>& values) const {
  chain.resize(indexes_[node].depth);
  values.resize(chain.size());
  // A node stands for all of its ancestors, and no node is the root: the shared part ends at the first that is known.
  // Most chains were made node after node, so a node's parent mostly lies right before it in memory.
  while (node != kRoot) {
    const std::span<const IndexNode> before = indexes_.upTo(node);
    for (auto index = before.rbegin(); node != kRoot; ++index) {
      const std::uint32_t at = index->depth - 1;
      // `chain` and `values` still hold the previous entry's nodes; from a node that is in its
      // place upwards, everything is already right.
      if (chain[at] == node) return;
      chain[at] = node;
      values[at] = index->value;
      // Going backwards through the span works only if the parent is the direct neighbour and lies
      // in the same span; otherwise the outer loop fetches a new span for the parent.
      const bool parentIsBefore = index->parent == node - 1 && index + 1 != before.rend();
      node = index->parent;
      if (!parentIsBefore) break;
    }
  }
}

// The walk.

OccurrenceTrees::Cursor::Cursor(const OccurrenceTrees& trees) : trees_(&trees) {
  // Must come before the first child is read, since sorting may put another child in front.
  trees.sortSiblings();
  if (trees.size() != 0) {
    levels_.push_back({.nextChild = trees.paths_[kRoot].firstChild, .belowStart = 0, .pfadLength = 0});
  }
  enterPath();
}

void OccurrenceTrees::Cursor::next() {
  // The ring has no end of its own, so lastEntry_ tells when the path is done.
  if (entry_ != lastEntry_) {
    entry_ = trees_->entries_[entry_].next;
    build();
  } else {
    enterPath();
  }
}

void OccurrenceTrees::Cursor::enterPath() {
  const std::optional<std::uint32_t> next = nextPath();
  if (!next) {
    current_.reset();
    pfad_.reset();
    return;
  }
  // Relies on nextPath leaving the child's own level on top, whose prefix the name is appended to.
  pfadOf(*next);
  pfad_ = std::make_shared<const std::string>(pfadText_);
  lastEntry_ = trees_->paths_[*next].lastEntry;
  // The entry behind the last is the first.
  entry_ = trees_->entries_[lastEntry_].next;
  build();
}

// Depth first, each node's children in the order of their names, but for the paths below a child, which wait in
// `below_` until no sibling comes before them.
std::optional<std::uint32_t> OccurrenceTrees::Cursor::nextPath() {
  const util::ChunkedVector<PathNode>& paths = trees_->paths_;
  while (!levels_.empty()) {
    Level& level = levels_.back();
    const std::uint32_t child = level.nextChild;
    // For "/A", "/A/C" and "/A-B", "A" is returned and waits in `below_`. "A-B" is returned next
    // because it sorts before "A/", and then the level below "A" is opened. The most recent waiter
    // goes first, and belowStart keeps a level from taking those of the levels above it.
    if (below_.size() > level.belowStart && (child == kNone || trees_->belowComesFirst(below_.back(), child))) {
      const std::uint32_t parent = below_.back();
      below_.pop_back();
      // Needs the level of the node itself on top, so it must run before the new level is pushed.
      pfadOf(parent);
      levels_.push_back(
          {.nextChild = paths[parent].firstChild, .belowStart = below_.size(), .pfadLength = pfadText_.size()});
    } else if (child == kNone) {
      levels_.pop_back();
    } else {
      level.nextChild = paths[child].nextSibling;
      if (paths[child].firstChild != kNone) below_.push_back(child);
      // A node without entries is only a step on the way: it is not returned, but what lies below
      // it waits all the same.
      if (paths[child].lastEntry != kNone) return child;
    }
  }
  return std::nullopt;
}

void OccurrenceTrees::Cursor::pfadOf(std::uint32_t child) {
  pfadText_.resize(levels_.back().pfadLength);
  // A child of the root is the text before the first slash and gets none in front: "/A" is built
  // from "", a slash and "A".
  if (levels_.size() > 1) pfadText_ += '/';
  pfadText_ += trees_->nameAt(trees_->paths_[child].name);
}

void OccurrenceTrees::Cursor::build() {
  const Entry& entry = trees_->entries_[entry_];
  trees_->followIndexes(entry.leadingIndexes, indexNodes_, indizes_);
  // Behind the Usb.
  std::vector<int> indizes;
  // One place goes with the Usb and one comes with the last index, so the size is exact.
  indizes.reserve(indizes_.size());
  indizes.assign(indizes_.begin() + 1, indizes_.end());
  indizes.push_back(entry.lastIndex);
  current_.emplace(pfad_, std::move(indizes), indizes_.front());
}

}  // namespace quelt::yxo2
