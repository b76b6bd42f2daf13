#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace quelt::yxo2 {

/// Finds a node by a hash of what tells it apart, such as its parent and a label of 32 bits, or its name. It holds
/// only the nodes' numbers, in open addressing, and asks the caller about each node that it meets: a few bytes a node,
/// and constant time however many nodes there are.
class NodeIndex {
 public:
  using Hash = std::uint64_t;

  /// A parent and a label make a hash that no other pair has.
  static Hash keyOf(std::uint32_t parent, std::uint32_t label) { return (Hash{parent} << 32) | label; }

  /// The node inserted under `hash` for which `matches` holds.
  std::optional<std::uint32_t> find(Hash hash, auto&& matches) const {
    if (slots_.empty()) return std::nullopt;
    for (std::size_t slot = firstSlot(hash);; slot = (slot + 1) & mask()) {
      const std::uint32_t node = slots_[slot];
      if (node == kEmpty) return std::nullopt;
      if (matches(node)) return node;
    }
  }

  /// `hashOf` gives the hash of any node that was inserted. The node must not be in yet.
  void insert(Hash hash, std::uint32_t node, auto&& hashOf) {
    if ((count_ + 1) * kFull > slots_.size() * kUsed) rebuild(std::max(kFirstSize, slots_.size() * 2), hashOf);
    place(hash, node);
    ++count_;
  }

  /// Gives back the slots that its nodes do not need.
  void shrinkToFit(auto&& hashOf) {
    std::size_t size = count_ == 0 ? 0 : 1;
    while (count_ * kFull > size * kUsed) size *= 2;
    if (size < slots_.size()) rebuild(size, hashOf);
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::size_t kFirstSize = 16;
  /// At most three quarters of the slots are used.
  static constexpr std::size_t kUsed = 3;
  static constexpr std::size_t kFull = 4;

  std::size_t mask() const { return slots_.size() - 1; }

  /// Spreads the bits of both halves over the slots.
  std::size_t firstSlot(Hash hash) const {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash) & mask();
  }

  void rebuild(std::size_t size, auto&& hashOf) {
    std::vector<std::uint32_t> old(size, kEmpty);
    old.swap(slots_);
    for (const std::uint32_t known : old) {
      if (known != kEmpty) place(hashOf(known), known);
    }
  }

  void place(Hash hash, std::uint32_t node) {
    std::size_t slot = firstSlot(hash);
    while (slots_[slot] != kEmpty) slot = (slot + 1) & mask();
    slots_[slot] = node;
  }

  /// A power of two in size, or empty.
  std::vector<std::uint32_t> slots_;
  std::size_t count_ = 0;
};

}  // namespace quelt::yxo2
