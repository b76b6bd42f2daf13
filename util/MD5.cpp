/*
 * Computes an MD5 digest as the bytes arrive, so the message need not be in memory as a whole.
 * Every byte, padding included, passes through add, which collects blocks of 64 and has
 * processBlock fold each full one into the four words of state. digest pads the message, appends
 * its length and then writes the state out as bytes.
 */
#include "util/MD5.h"

#include <bit>
#include <climits>
#include <span>

namespace quelt::digest {
namespace {

constexpr std::size_t kStepsPerRound = 16;
constexpr std::size_t kWordSize = sizeof(std::uint32_t);
constexpr std::uint8_t kFirstPaddingByte = 0x80;

// The integer parts of 2^32 * |sin(step + 1)|.
constexpr std::uint32_t kSines[] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

// What sets one round of 16 steps apart: its mixing function, the order in which it reads the
// words of the block, and its rotations, which repeat every four steps.
struct Round {
  std::uint32_t (*mix)(std::uint32_t, std::uint32_t, std::uint32_t);
  std::size_t firstWord;
  std::size_t wordStride;
  std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](auto x, auto y, auto z) { return (x & y) | (~x & z); }, 0, 1, {7, 12, 17, 22}},
    {[](auto x, auto y, auto z) { return (x & z) | (y & ~z); }, 1, 5, {5, 9, 14, 20}},
    {[](auto x, auto y, auto z) { return x ^ y ^ z; }, 5, 3, {4, 11, 16, 23}},
    {[](auto x, auto y, auto z) { return y ^ (x | ~z); }, 0, 7, {6, 10, 15, 21}},
};

// Index 0 is the lowest byte, whatever the byte order of the host: 0x67452301 gives 01, 23, 45,
// 67.
std::uint8_t byteOf(std::uint64_t value, std::size_t index) {
  return static_cast<std::uint8_t>(value >> (CHAR_BIT * index));
}

}  // namespace

void MD5::update(const void* bytes, std::size_t offset, std::size_t count) {
  for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes) + offset, count)) add(byte);
}

MD5::Digest MD5::digest() {
  // Taken before padding, because add counts the padding bytes as well.
  const std::uint64_t bits = length_ * CHAR_BIT;
  // Added even when the message already fills its block. Zeros follow until 8 bytes are left for
  // the length: 3 bytes of message take 52 zeros and one block, 60 bytes take 59 zeros and two
  // blocks.
  add(kFirstPaddingByte);
  while ((length_ + sizeof(bits)) % kBlockSize != 0) add(0);
  // The last of these bytes fills the block, so the state is final only after this loop.
  for (std::size_t i = 0; i < sizeof(bits); ++i) add(byteOf(bits, i));

  for (std::size_t i = 0; i < digest_.size(); ++i) digest_[i] = byteOf(state_[i / kWordSize], i % kWordSize);
  return digest_;
}

MD5::Digest MD5::digest(const void* bytes, std::size_t offset, std::size_t count) {
  update(bytes, offset, count);
  return digest();
}

// Looks at the stored digests, not at the bytes added: digest has to be called on both objects
// first.
int MD5::compare(const MD5& other) const {
  if (digest_ == other.digest_) return 0;
  return digest_ < other.digest_ ? -1 : 1;
}

void MD5::add(std::uint8_t byte) {
  // The length also gives the place in the block, which needs no clearing, as it is overwritten
  // entirely before it is processed again.
  block_[length_++ % kBlockSize] = byte;
  if (length_ % kBlockSize == 0) processBlock();
}

void MD5::processBlock() {
  std::array<std::uint32_t, kBlockSize / kWordSize> words{};
  for (std::size_t i = 0; i < kBlockSize; ++i) {
    // Widened first, since a byte promoted to int could be shifted into the sign bit.
    words[i / kWordSize] |= std::uint32_t{block_[i]} << (CHAR_BIT * (i % kWordSize));
  }

  auto registers = state_;
  for (std::size_t step = 0; step < std::size(kSines); ++step) {
    const Round& round = kRounds[step / kStepsPerRound];
    const auto [a, b, c, d] = registers;
    // The strides are odd, so a round reads each of the 16 words once. Step 16 takes word (1 + 5 *
    // 16) % 16 = 1, step 17 word 6.
    const std::uint32_t word = words[(round.firstWord + round.wordStride * step) % words.size()];
    const int rotation = round.rotations[step % round.rotations.size()];
    registers = {d, b + std::rotl(a + round.mix(b, c, d) + word + kSines[step], rotation), b, c};
  }
  // Added to the state from before the block, which is why the steps work on a copy.
  for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += registers[i];
}

}  // namespace quelt::digest
