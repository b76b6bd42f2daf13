#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace quelt::yxo2 {

/// Finds a node of a tree by its parent and a label of 32 bits, such as the number of a name. It holds only the nodes'
/// numbers, in open addressing, and asks each node for its key: a few bytes a node, and constant time however many
/// children a node has.
class NodeIndex {
 public:
  using Key = std::uint64_t;

  static Key keyOf(std::uint32_t parent, std::uint32_t label) { return (Key{parent} << 32) | label; }

  /// `keyOfNode` gives the key of any node that was inserted.
  std::optional<std::uint32_t> find(Key key, auto&& keyOfNode) const {
    if (slots_.empty()) return std::nullopt;
    for (std::size_t slot = firstSlot(key);; slot = (slot + 1) & mask()) {
      const std::uint32_t node = slots_[slot];
      if (node == kEmpty) return std::nullopt;
      if (keyOfNode(node) == key) return node;
    }
  }

  /// The node must not be in yet.
  void insert(Key key, std::uint32_t node, auto&& keyOfNode) {
    if ((count_ + 1) * 4 > slots_.size() * 3) {
      std::vector<std::uint32_t> old(std::max<std::size_t>(kFirstSize, slots_.size() * 2), kEmpty);
      old.swap(slots_);
      for (const std::uint32_t known : old) {
        if (known != kEmpty) place(keyOfNode(known), known);
      }
    }
    place(key, node);
    ++count_;
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::size_t kFirstSize = 16;

  std::size_t mask() const { return slots_.size() - 1; }

  /// Spreads the bits of both halves over the slots.
  std::size_t firstSlot(Key key) const {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & mask();
  }

  void place(Key key, std::uint32_t node) {
    std::size_t slot = firstSlot(key);
    while (slots_[slot] != kEmpty) slot = (slot + 1) & mask();
    slots_[slot] = node;
  }

  /// A power of two in size, at most three quarters full.
  std::vector<std::uint32_t> slots_;
  std::size_t count_ = 0;
};

}  // namespace quelt::yxo2
