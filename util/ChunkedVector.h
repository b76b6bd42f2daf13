#pragma once

#include <bit>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace quelt::util {

/// A sequence that grows in chunks: its elements stay where they are, and growing copies none of them. The chunks
/// double in size up to `kMaxChunk` elements, so that a small one holds little and a large one at most a chunk of room
/// to spare, which `shrinkToFit` gives back. An empty one holds no memory.
template <class T>
class ChunkedVector {
 public:
  std::size_t size() const { return chunks_.empty() ? first_.size() : startOf(chunks_.size()) + chunks_.back().size(); }
  bool empty() const { return first_.empty(); }

  T& operator[](std::size_t index) { return at(*this, index); }
  const T& operator[](std::size_t index) const { return at(*this, index); }

  /// The element at `index` and those before it that lie next to it in memory, the first of its chunk on: for a walk
  /// backwards that need not look each one up.
  std::span<const T> upTo(std::size_t index) const {
    const std::size_t chunk = chunkOf(index);
    const std::vector<T>& elements = chunk == 0 ? first_ : chunks_[chunk - 1];
    return std::span<const T>(elements).first(index - startOf(chunk) + 1);
  }

  T& push_back(T value) {
    std::vector<T>& last = chunks_.empty() ? first_ : chunks_.back();
    if (last.size() == capacityOf(chunks_.size())) {
      chunks_.emplace_back().reserve(capacityOf(chunks_.size()));
      return chunks_.back().emplace_back(std::move(value));
    }
    // Also after `shrinkToFit`.
    if (last.size() == last.capacity()) last.reserve(capacityOf(chunks_.size()));
    return last.emplace_back(std::move(value));
  }

  /// Moves the elements of the last chunk, which is then no larger than they need; it grows again when needed.
  void shrinkToFit() {
    (chunks_.empty() ? first_ : chunks_.back()).shrink_to_fit();
    chunks_.shrink_to_fit();
  }

 private:
  static constexpr std::size_t kFirstChunk = 16;
  static constexpr std::size_t kMaxChunk = 4096;
  /// Chunks 0 and 1 have `kFirstChunk` elements, each further one as many as all before it, up to `kMaxChunk`.
  static constexpr auto kDoublings = static_cast<std::size_t>(std::countr_zero(kMaxChunk / kFirstChunk));

  static std::size_t capacityOf(std::size_t chunk) {
    if (chunk > kDoublings) return kMaxChunk;
    return chunk == 0 ? kFirstChunk : kFirstChunk << (chunk - 1);
  }

  /// The index of the chunk's first element.
  static std::size_t startOf(std::size_t chunk) {
    if (chunk > kDoublings) return kMaxChunk * (chunk - kDoublings);
    return chunk == 0 ? 0 : kFirstChunk << (chunk - 1);
  }

  static std::size_t chunkOf(std::size_t index) {
    return index >= kMaxChunk ? index / kMaxChunk + kDoublings
                              : static_cast<std::size_t>(std::bit_width(index / kFirstChunk));
  }

  static auto& at(auto& self, std::size_t index) {
    const std::size_t chunk = chunkOf(index);
    auto& elements = chunk == 0 ? self.first_ : self.chunks_[chunk - 1];
    return elements[index - startOf(chunk)];
  }

  /// Most sequences need no more than the first, which is therefore held apart.
  std::vector<T> first_;
  /// Those after the first.
  std::vector<std::vector<T>> chunks_;
};

}  // namespace quelt::util
