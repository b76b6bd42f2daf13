/*
 * Converts between UTF-8 and single 16-bit characters, and counts and cuts text by characters
 * instead of bytes. Decoding moves the caller's position forward only on success, so a loop over a
 * text has to stop at an invalid sequence or rule it out beforehand. The length and substring
 * functions do so with a counting pass, and fall back to bytes when it fails.
 */
#include "runtime/base/text/Utf8.h"

#include <algorithm>
#include <optional>

namespace torvelrules_46_0 {
namespace {

constexpr unsigned kContinuation = 0x80;
constexpr unsigned kTwoByteLead = 0xC0;
constexpr unsigned kThreeByteLead = 0xE0;
constexpr unsigned kFourByteLead = 0xF0;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kFirstThreeByteCharacter = 0x800;

/// Nothing when the text holds an invalid sequence.
std::optional<std::size_t> countCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t position = 0; position < text.size(); ++count) {
    if (static_cast<unsigned char>(text[position]) < kContinuation) {
      ++position;
    } else if (decodeUtf8(text, position) == kInvalidCharacter) {
      return std::nullopt;
    }
  }
  return count;
}

}  // namespace

char16_t decodeUtf8(std::string_view text, std::size_t& position) {
  if (position >= text.size()) return kInvalidCharacter;
  const unsigned lead = static_cast<unsigned char>(text[position]);
  if (lead < kContinuation) {
    ++position;
    return static_cast<char16_t>(lead);
  }
  // Below the two-byte leads lie continuation bytes, which cannot start a character; four-byte
  // sequences encode characters that do not fit into a `char16_t`.
  if (lead < kTwoByteLead || lead >= kFourByteLead) return kInvalidCharacter;

  const std::size_t length = lead < kThreeByteLead ? 2 : 3;
  if (text.size() - position < length) return kInvalidCharacter;
  // Subtracting the marker leaves the payload of the lead byte, and each further byte adds six
  // bits: C3 A4 gives 3, then 3 * 64 + 36 = 0xE4.
  unsigned character = lead - (length == 2 ? kTwoByteLead : kThreeByteLead);
  for (const char byte : text.substr(position + 1, length - 1)) {
    const unsigned next = static_cast<unsigned char>(byte);
    if ((next & ~kPayloadMask) != kContinuation) return kInvalidCharacter;
    character = character << kPayloadBits | (next & kPayloadMask);
  }
  // A sequence that spells `kInvalidCharacter` itself must look like a failure, so the position
  // stays put here too.
  if (character != kInvalidCharacter) position += length;
  return static_cast<char16_t>(character);
}

void encodeUtf8(char16_t character, std::string& text) {
  const unsigned code = character;
  if (code < kContinuation) {
    text += static_cast<char>(code);
    return;
  }
  if (code < kFirstThreeByteCharacter) {
    text += static_cast<char>(kTwoByteLead | code >> kPayloadBits);
  } else {
    // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
    text += static_cast<char>(kThreeByteLead | code >> (2 * kPayloadBits));
    text += static_cast<char>(kContinuation | (code >> kPayloadBits & kPayloadMask));
  }
  text += static_cast<char>(kContinuation | (code & kPayloadMask));
}

int utf8Length(std::string_view text) { return static_cast<int>(countCharacters(text).value_or(text.size())); }

std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count) {
  // Besides choosing bytes for invalid text, this check guarantees that the loop below advances
  // with every decoding.
  if (!countCharacters(text)) return std::string(text.substr(std::min(start, text.size()), count));

  std::string result;
  for (std::size_t position = 0, index = 0; position < text.size(); ++index) {
    const char16_t character = decodeUtf8(text, position);
    if (index < start) continue;
    // Subtracting cannot wrap, since `index` has reached `start`, whereas `start + count` could
    // overflow for a huge `count`.
    if (index - start == count) break;
    encodeUtf8(character, result);
  }
  return result;
}

}  // namespace torvelrules_46_0
