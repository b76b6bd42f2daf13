#include "util/Utf8.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <vector>

namespace quelt::util {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr std::size_t kLongestCharacter = 3;
constexpr int kPayloadBits = 6;
constexpr char32_t kPayloadMask = 0x3F;
constexpr char32_t kContinuationMarker = 0x80;

struct SequenceForm {
  unsigned char leadMarker;
  unsigned char leadPayloadMask;
  char32_t firstCodePoint;
};

// By the number of continuation bytes.
constexpr SequenceForm kForms[kLongestSequence] = {
    {0x00, 0x7F, 0x0},
    {0xC0, 0x1F, 0x80},
    {0xE0, 0x0F, 0x800},
    {0xF0, 0x07, 0x10000},
};

struct Sequence {
  std::size_t length;
  char32_t value;
};

// 0 for a byte that starts no sequence.
std::size_t announcedLength(unsigned char lead) {
  for (std::size_t i = 0; i < kLongestSequence; ++i) {
    if ((lead & ~kForms[i].leadPayloadMask) == kForms[i].leadMarker) return i + 1;
  }
  return 0;
}

// The sequence at the start of the text when all its bytes are there, whatever value they make.
std::optional<Sequence> firstSequence(std::string_view text) {
  const std::size_t length = text.empty() ? 0 : announcedLength(text.front());
  if (length == 0 || length > text.size()) return std::nullopt;
  char32_t value = text.front() & kForms[length - 1].leadPayloadMask;
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if ((byte & ~kPayloadMask) != kContinuationMarker) return std::nullopt;
    value = value << kPayloadBits | (byte & kPayloadMask);
  }
  return Sequence{length, value};
}

std::size_t countCharacters(std::string_view text) {
  std::size_t count = 0;
  while (!popCharacter(text).empty()) ++count;
  return count;
}

std::size_t endOfFirst(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) popCharacter(rest);
  return text.size() - rest.size();
}

std::size_t startOfLast(std::string_view text, std::size_t count) {
  const std::size_t total = countCharacters(text);
  return endOfFirst(text, total - std::min(count, total));
}

std::string filling(std::string_view text, std::size_t width, char16_t fill) {
  std::string result;
  for (std::size_t length = utf8Length(text); length < width; ++length) appendUtf8(result, fill);
  return result;
}

}  // namespace

char16_t decodeUtf8At(int& position, std::string_view text) {
  if (position < 0 || position >= std::ssize(text)) {
    position = kNoPosition;
    return kNoCharacter;
  }
  const std::optional<Sequence> sequence = firstSequence(text.substr(position, kLongestCharacter));
  position += sequence ? static_cast<int>(sequence->length) : 1;
  return sequence ? static_cast<char16_t>(sequence->value) : kNoCharacter;
}

bool isValidUtf8(std::string_view text) {
  while (const std::optional<Sequence> sequence = firstSequence(text.substr(0, kLongestCharacter))) {
    text.remove_prefix(sequence->length);
  }
  return text.empty();
}

std::size_t utf8Length(std::string_view text) {
  std::size_t length = 0;
  for (int position = 0; position < std::ssize(text); ++length) {
    if (decodeUtf8At(position, text) == kNoCharacter) return text.size();
  }
  return length;
}

int nextCharIndex(int position, std::string_view text) {
  if (position < 0 || position >= std::ssize(text)) return kNoPosition;
  const std::size_t length = announcedLength(text[position]);
  return position + (length == 0 || length > kLongestCharacter ? 1 : static_cast<int>(length));
}

int prevCharIndex(int position, std::string_view text) {
  if (position < 0 || position > std::ssize(text)) position = static_cast<int>(text.size());
  for (std::size_t length = 1; length <= std::min<std::size_t>(position, kLongestCharacter); ++length) {
    if (announcedLength(text[position - length]) == length) return position - static_cast<int>(length);
  }
  return position == 0 ? kNoPosition : position - 1;
}

void writeUtf8(std::ostream& stream, char16_t character) {
  std::string bytes;
  appendUtf8(bytes, character);
  stream << bytes;
}

std::optional<char32_t> firstCodePoint(std::string_view text) {
  const std::optional<Sequence> sequence = firstSequence(text);
  if (!sequence || !isUnicodeScalar(sequence->value)) return std::nullopt;
  const bool overlong = sequence->value < kForms[sequence->length - 1].firstCodePoint;
  return overlong ? std::nullopt : std::optional(sequence->value);
}

void appendUtf8(std::string& text, char32_t codePoint) {
  std::size_t continuations = kLongestSequence - 1;
  while (codePoint < kForms[continuations].firstCodePoint) --continuations;
  text += static_cast<char>(kForms[continuations].leadMarker | codePoint >> (kPayloadBits * continuations));
  while (continuations-- > 0) {
    text += static_cast<char>(kContinuationMarker | (codePoint >> (kPayloadBits * continuations) & kPayloadMask));
  }
}

std::string_view firstCharacter(std::string_view text) {
  const std::optional<Sequence> sequence = firstSequence(text);
  return text.substr(0, sequence ? sequence->length : 1);
}

std::string_view popCharacter(std::string_view& text) {
  const std::string_view character = firstCharacter(text);
  text.remove_prefix(character.size());
  return character;
}

std::string utf8Left(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, endOfFirst(text, count)));
}

std::string utf8Right(std::string_view text, std::size_t count) {
  return std::string(text.substr(startOfLast(text, count)));
}

std::string utf8DropLeft(std::string_view text, std::size_t count) {
  return std::string(text.substr(endOfFirst(text, count)));
}

std::string utf8DropRight(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, startOfLast(text, count)));
}

std::string takeLeft(std::string& text, std::size_t count) {
  std::string taken = utf8Left(text, count);
  text.erase(0, taken.size());
  return taken;
}

std::string takeRight(std::string& text, std::size_t count) {
  std::string taken = utf8Right(text, count);
  text.resize(text.size() - taken.size());
  return taken;
}

std::string utf8Reverse(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    const char32_t code = firstCodePoint(text).value_or(kNoCharacter);
    const bool combines = (code == kCombiningCircumflex || code == kCombiningCaron) && !characters.empty();
    characters.insert(characters.end() - (combines ? 1 : 0), popCharacter(text));
  }
  std::string reversed;
  for (auto character = characters.rbegin(); character != characters.rend(); ++character) reversed += *character;
  return reversed;
}

std::string padLeft(std::string_view text, std::size_t width, char16_t fill) {
  return filling(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char16_t fill) {
  return std::string(text).append(filling(text, width, fill));
}

}  // namespace quelt::util
