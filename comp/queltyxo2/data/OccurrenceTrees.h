#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comp/queltyxo2/data/NodeIndex.h"
#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "util/ChunkedVector.h"
#include "util/Lazy.h"

namespace quelt::yxo2 {

/// Occurrences that are kept without their values, walked in the order of their identifiers, for a block that has more
/// than a few. A block may hold millions of them, each under a path of its own, so paths and leading indexes are held
/// as trees that share their prefixes: an occurrence costs a few bytes, and a path a few more for each level it adds to
/// those met before. Adding in the order of the document is fastest. Used by one thread at a time.
class OccurrenceTrees {
 public:
  /// Walks the occurrences, which must stay as they are meanwhile. Each is built when it is reached, and lives until
  /// `next`.
  class Cursor {
   public:
    /// At the end.
    Cursor() = default;

    bool atEnd() const { return !current_; }
    /// Needs a cursor that is not at the end.
    const YXOIdentifier& get() const { return *current_; }
    void next();

   private:
    friend class OccurrenceTrees;

    /// A node whose children the walk is among.
    struct Level {
      std::uint32_t nextChild;
      /// Where its entries in `below_` start.
      std::size_t belowStart;
      /// How long the node's path is, at the start of `pfadText_`.
      std::size_t pfadLength;
    };

    explicit Cursor(const OccurrenceTrees& trees);
    void enterPath();
    std::optional<std::uint32_t> nextPath();
    /// Makes `pfadText_` the path of the child of the innermost level.
    void pfadOf(std::uint32_t child);
    void build();

    const OccurrenceTrees* trees_ = nullptr;
    std::vector<Level> levels_;
    /// Children whose own children come after some of the siblings behind them, the first to come last.
    std::vector<std::uint32_t> below_;
    std::uint32_t entry_ = 0;
    std::uint32_t lastEntry_ = 0;
    std::string pfadText_;
    /// The next indexes mostly share a good part with these, which the walk keeps.
    std::vector<std::uint32_t> indexNodes_;
    std::vector<int> indizes_;
    std::shared_ptr<const std::string> pfad_;
    std::optional<YXOIdentifier> current_;
  };

  /// False if it is there already. Throws `std::invalid_argument` for an identifier without indexes.
  bool add(const rules::IIdentifier& identifier);
  bool contains(const rules::IIdentifier& identifier) const;
  std::size_t size() const { return entries_.size(); }
  /// Whether an occurrence lies below the top-level element of this name.
  bool hasBelowRoot(std::string_view name) const;
  /// Gives back the room that is kept for adding more, until more are added: a block keeps its occurrences for the
  /// whole request.
  void shrinkToFit();

  Cursor walk() const { return Cursor(*this); }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  static constexpr std::uint32_t kRoot = 0;

  /// A path is its segments between the slashes, each a node below the one before.
  struct PathNode {
    std::uint32_t parent;
    std::uint32_t name : 31;
    /// Whether `Lookups::pathChildren` finds the children: they are looked for along their list while they are few.
    std::uint32_t childrenIndexed : 1 = 0;
    std::uint32_t firstChild = kNone;
    std::uint32_t nextSibling = kNone;
    /// The last occurrence of this very path. They are in order, and the last leads back to the first.
    std::uint32_t lastEntry = kNone;
  };

  /// The Usb and the indexes but the last, one node for each: so their order is that of Usb and indexes.
  struct IndexNode {
    std::uint32_t parent;
    int value;
    std::uint32_t depth;
  };

  struct Entry {
    std::uint32_t leadingIndexes;
    int lastIndex;
    std::uint32_t next = kNone;
  };

  std::optional<std::uint32_t> findName(std::string_view name) const;
  std::uint32_t nameOf(std::string_view name);
  std::optional<std::uint32_t> findPath(std::string_view pfad) const;
  std::uint32_t pathOf(std::string_view pfad);
  std::optional<std::uint32_t> findChild(std::uint32_t parent, std::uint32_t name) const;
  std::uint32_t childOf(std::uint32_t parent, std::uint32_t name);
  void indexChildrenIfMany(std::uint32_t parent);
  std::optional<std::uint32_t> findLeadingIndexes(const rules::IIdentifier& identifier) const;
  std::uint32_t leadingIndexesOf(const rules::IIdentifier& identifier);
  std::optional<std::uint32_t> findIndexChild(std::uint32_t parent, int value) const;
  std::uint32_t indexChildOf(std::uint32_t parent, int value);
  NodeIndex::Hash pathKey(std::uint32_t path) const { return NodeIndex::keyOf(paths_[path].parent, paths_[path].name); }
  NodeIndex::Hash indexKey(std::uint32_t node) const;

  int compare(const Entry& left, const Entry& right) const;
  /// Where the entry is, or else the one it would follow, if any.
  std::uint32_t findPlace(const PathNode& path, const Entry& entry, bool& found) const;

  /// Puts the children of each node in the order of their names, if a child came since.
  void sortSiblings() const;
  /// Whether the paths below `earlier`, a sibling before `later` in the order of names, come before `later` itself.
  bool belowComesFirst(std::uint32_t earlier, std::uint32_t later) const;
  /// Makes `chain` the index nodes from the root down to `node`, and `values` their values. Both hold those of the
  /// chain before, and only what differs from it is walked.
  void followIndexes(std::uint32_t node, std::vector<std::uint32_t>& chain, std::vector<int>& values) const;

  /// What was added last, with its nodes: the next one mostly shares a good part of it. Only adding needs it.
  struct LastAdded {
    std::string pfad;
    /// One for each segment, and where it ends in the path.
    std::vector<std::uint32_t> pathNodes;
    std::vector<std::size_t> pathEnds;
    std::vector<int> leadingIndexes;
    std::vector<std::uint32_t> indexNodes;
    /// The next leading indexes, which then become the last.
    std::vector<int> nextLeadingIndexes;
  };

  /// Finds names and nodes where there are too many to look along them.
  struct Lookups {
    /// Every name, once there are many.
    NodeIndex names;
    /// The children of the paths that have many.
    NodeIndex pathChildren;
    /// Every index node but the root, once there are many.
    NodeIndex indexChildren;
  };

  std::string_view nameAt(std::uint32_t name) const;
  bool namesIndexed() const;
  bool indexNodesIndexed() const;

  // A block has few different names, each kept once, one after the other.
  std::string names_;
  /// Where each name ends in `names_`.
  std::vector<std::uint32_t> nameEnds_;
  // Empty until the first occurrence comes, and then with their roots first. A walk settles the order of siblings.
  mutable util::ChunkedVector<PathNode> paths_;
  util::ChunkedVector<IndexNode> indexes_;
  util::ChunkedVector<Entry> entries_;
  /// Most blocks that come to have trees do without.
  util::Lazy<Lookups> lookups_;
  util::Lazy<LastAdded> lastAdded_;

  mutable bool siblingsSorted_ = true;
};

}  // namespace quelt::yxo2
