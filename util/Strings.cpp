#include "util/Strings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

namespace quelt::util {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

int toPosition(std::size_t index) { return index == kNotFound ? kNoPosition : static_cast<int>(index); }

bool isAscii(unsigned char byte) { return byte < 0x80; }

bool isInSet(std::string_view character, std::string_view set) {
  // An ASCII byte is never part of another character.
  if (character.size() == 1 && isAscii(character.front())) return set.find(character.front()) != kNotFound;
  while (!set.empty()) {
    if (popCharacter(set) == character) return true;
  }
  return false;
}

// The first character from `start` on that is, or is not, a member of the set.
int findNext(std::string_view text, std::string_view set, int start, bool member) {
  if (start < 0 || start > std::ssize(text) || !isValidUtf8(set)) return kNoPosition;
  for (std::string_view rest = text.substr(start); !rest.empty();) {
    const std::size_t position = text.size() - rest.size();
    if (isInSet(popCharacter(rest), set) == member) return toPosition(position);
  }
  return kNoPosition;
}

int endOfCharacter(std::string_view text, int position) {
  return position + static_cast<int>(firstCharacter(text.substr(position)).size());
}

int findFinal(std::string_view text, std::string_view set, int start, bool member) {
  int last = findNext(text, set, start, member);
  if (last == kNoPosition) return kNoPosition;
  for (std::string_view rest = text.substr(last); !rest.empty();) {
    const std::size_t position = text.size() - rest.size();
    if (isInSet(popCharacter(rest), set) == member) last = toPosition(position);
  }
  return last;
}

std::string keepIf(std::string_view text, const auto& isWanted) {
  std::string kept;
  while (!text.empty()) {
    if (const std::string_view character = popCharacter(text); isWanted(character)) kept += character;
  }
  return kept;
}

}  // namespace

int findFirstOf(std::string_view text, std::string_view set, int start) { return findNext(text, set, start, true); }

int findFirstNotOf(std::string_view text, std::string_view set, int start) {
  return set.empty() ? 0 : findNext(text, set, start, false);
}

int findLastOf(std::string_view text, std::string_view set, int start) {
  const int position = findFinal(text, set, start, true);
  return position == 0 ? kNoPosition : position;
}

int findLastNotOf(std::string_view text, std::string_view set, int start) {
  if (start < 0 || start >= std::ssize(text) || !isValidUtf8(set)) return kNoPosition;
  return std::max(start, findFinal(text, set, start, false));
}

std::size_t countOf(std::string_view text, char byte) { return std::ranges::count(text, byte); }

std::size_t commonPrefixLength(std::string_view left, std::string_view right) {
  const std::size_t length = std::min(left.size(), right.size());
  std::size_t same = 0;
  // Eight bytes at a time.
  for (std::uint64_t own = 0, theirs = 0; same + sizeof own <= length; same += sizeof own) {
    std::memcpy(&own, left.data() + same, sizeof own);
    std::memcpy(&theirs, right.data() + same, sizeof theirs);
    if (own != theirs) break;
  }
  while (same < length && left[same] == right[same]) ++same;
  return same;
}

int findLast(std::string_view text, std::string_view search) { return toPosition(text.rfind(search)); }

int findWithinFirst(std::string_view text, std::string_view search, std::size_t count) {
  return toPosition(utf8Left(text, count).find(search));
}

std::string substringBefore(std::string_view text, std::string_view search) {
  return std::string(text.substr(0, text.find(search)));
}

std::string substringFrom(std::string_view text, std::string_view search) {
  const std::size_t position = text.find(search);
  return std::string(position == kNotFound ? text : text.substr(position));
}

std::string substringBeforeLast(std::string_view text, std::string_view search) {
  return std::string(text.substr(0, text.rfind(search)));
}

std::string substringAfterLast(std::string_view text, std::string_view search) {
  const std::size_t position = text.rfind(search);
  return std::string(position == kNotFound ? text : text.substr(position + search.size()));
}

std::vector<std::string> split(std::string_view text, std::string_view set) {
  const std::vector<std::string_view> pieces = splitAtMost(text, set, std::numeric_limits<std::size_t>::max());
  return {pieces.begin(), pieces.end()};
}

std::vector<std::string_view> splitAtMost(std::string_view text, std::string_view set, std::size_t count) {
  std::vector<std::string_view> pieces;
  for (int separator = 0; pieces.size() + 1 < count && (separator = findFirstOf(text, set)) != kNoPosition;) {
    pieces.push_back(text.substr(0, separator));
    text.remove_prefix(endOfCharacter(text, separator));
  }
  pieces.push_back(text);
  return pieces;
}

void splitOnce(std::string_view separator, std::string_view text, std::string& before, std::string& after) {
  // The text may be one of the two results.
  std::string head = substringBefore(text, separator);
  after = std::string(text.substr(std::min(head.size() + separator.size(), text.size())));
  before = std::move(head);
}

std::string popToken(std::string& text, std::string_view separator) {
  std::string token = substringBefore(text, separator);
  text.erase(0, endOfCharacter(text, toPosition(token.size())));
  return token;
}

std::string popLastToken(std::string& text, std::string_view set) {
  const int separator = findLastOf(text, set);
  std::string token = separator == kNoPosition ? text : text.substr(endOfCharacter(text, separator));
  text.resize(separator == kNoPosition ? 0 : separator);
  return token;
}

std::string joinAlternatives(const std::vector<std::string>& alternatives) {
  if (alternatives.empty()) return "{ leer! }";
  std::string text = alternatives.front();
  for (std::size_t i = 1; i < alternatives.size(); ++i) {
    text.append(i + 1 < alternatives.size() ? ", " : " oder ").append(alternatives[i]);
  }
  return text;
}

std::string joinWithSeparator(const std::set<std::string>& elements, std::string_view separator) {
  std::string text;
  for (const std::string& element : elements) text.append(element).append(separator);
  return text;
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
  return std::string(text.starts_with(prefix) ? "" : prefix).append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
  return std::string(text).append(text.ends_with(suffix) ? "" : suffix);
}

std::string trim(std::string_view text, std::string_view set) { return trimRight(trimLeft(text, set), set); }

std::string trimLeft(std::string_view text, std::string_view set) {
  while (isInSet(firstCharacter(text), set)) popCharacter(text);
  return std::string(text);
}

std::string trimRight(std::string_view text, std::string_view set) {
  const int last = findLastNotOf(text, set);
  return std::string(last == kNoPosition ? text : text.substr(0, endOfCharacter(text, last)));
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  std::string result;
  for (std::size_t position = 0; !search.empty() && (position = text.find(search)) != kNotFound;) {
    result.append(text.substr(0, position)).append(replacement);
    text.remove_prefix(position + search.size());
  }
  result += text;
  return result;
}

std::string removeAll(std::string_view text, std::string_view unwanted) {
  std::string result;
  for (const char byte : text) {
    result += byte;
    if (result.ends_with(unwanted)) result.resize(result.size() - unwanted.size());
  }
  return result;
}

std::string removeCodePoint(std::string_view text, char16_t character) {
  std::string unwanted;
  appendUtf8(unwanted, character);
  return removeAll(text, unwanted);
}

std::string removeChars(std::string_view text, std::string_view set) {
  if (!isValidUtf8(set)) return std::string(text);
  return keepIf(text, [set](std::string_view character) { return !isInSet(character, set); });
}

std::string digitsOnly(std::string_view text) {
  return keepIf(text, [](std::string_view character) { return isDigit(character.front()); });
}

std::string keepLettersAndDigits(std::string_view text) {
  return keepIf(text, [](std::string_view character) { return isAsciiLetterOrDigit(character.front()); });
}

std::string keepLettersDigitsUmlauts(std::string_view text) {
  return keepIf(text, [](std::string_view character) {
    return isAsciiLetterOrDigit(character.front()) || isInSet(character, "ÄÖÜßäöü");
  });
}

int digitSum(std::string_view text) {
  int sum = 0;
  for (const char digit : digitsOnly(text)) sum += digit - '0';
  return sum;
}

}  // namespace quelt::util
