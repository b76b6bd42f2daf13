#pragma once

#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

namespace quelt::util {

/// A sequence that grows in chunks: its elements stay where they are, and growing copies none of them. The chunks
/// double in size up to `kMaxChunk` elements, so that a small one holds little and a large one at most a chunk of room
/// to spare. An empty one holds no memory.
template <class T>
class ChunkedVector {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T& operator[](std::size_t index) { return at(chunks_, index); }
  const T& operator[](std::size_t index) const { return at(chunks_, index); }

  T& push_back(T value) {
    if (chunks_.empty() || chunks_.back().size() == chunks_.back().capacity()) {
      const std::size_t capacity = capacityOf(chunks_.size());
      chunks_.emplace_back().reserve(capacity);
    }
    ++size_;
    return chunks_.back().emplace_back(std::move(value));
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

  static auto& at(auto& chunks, std::size_t index) {
    if (index >= kMaxChunk) return chunks[index / kMaxChunk + kDoublings][index % kMaxChunk];
    const auto chunk = static_cast<std::size_t>(std::bit_width(index / kFirstChunk));
    return chunks[chunk][index - (chunk == 0 ? 0 : kFirstChunk << (chunk - 1))];
  }

  std::vector<std::vector<T>> chunks_;
  std::size_t size_ = 0;
};

}  // namespace quelt::util
