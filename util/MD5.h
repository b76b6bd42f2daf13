#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quelt::digest {

/// The message digest of RFC 1321. Good for mixing bytes, not for security.
class MD5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  /// Adds `count` bytes, from `offset` on, to the message.
  void update(const void* bytes, std::size_t offset, std::size_t count);

  /// Completes the digest. The object is not reset: further bytes continue the padded message.
  Digest digest();
  Digest digest(const void* bytes, std::size_t offset, std::size_t count);

  /// Compares the digests last completed: -1, 0 or 1.
  int compare(const MD5& other) const;

 private:
  static constexpr std::size_t kBlockSize = 64;

  void add(std::uint8_t byte);
  void processBlock();

  std::uint64_t length_ = 0;
  std::array<std::uint32_t, 4> state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  std::array<std::uint8_t, kBlockSize> block_{};
  Digest digest_{};
};

}  // namespace quelt::digest
