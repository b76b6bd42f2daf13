#include "runtime/base/text/ClassSequences.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace torvelrules_46_0 {
namespace {

constexpr std::uint32_t kUnbounded = UINT32_MAX;
/// A count of more than this costs more words for each character than it is worth: such a pattern is left to the
/// general matchers.
constexpr std::uint32_t kMaxBound = 1024;
constexpr std::size_t kWordBits = 64;

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

/// The character at `at` of UTF-8 text, which moves past it. Nothing at the end of the text or at a malformed sequence,
/// an overlong one, a surrogate or a character past the last.
std::optional<char32_t> decode(std::string_view text, std::size_t& at) {
  if (at >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  std::size_t length = 0;
  char32_t character = 0;
  char32_t least = 0;
  if (lead >= 0xC0 && lead < 0xE0) {
    length = 2, character = lead & 0x1FU, least = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, character = lead & 0x0FU, least = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    length = 4, character = lead & 0x07U, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - at < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0U) != 0x80) return std::nullopt;
    character = (character << 6U) | (next & 0x3FU);
  }
  if (character < least || character > kLastCharacter ||
      (character >= kFirstSurrogate && character <= kLastSurrogate)) {
    return std::nullopt;
  }
  at += length;
  return character;
}

bool isAsciiAlphanumeric(char32_t character) {
  return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
         (character >= 'A' && character <= 'Z');
}

std::size_t wordsFor(std::uint32_t bits) { return (bits + kWordBits - 1) / kWordBits; }

}  // namespace

bool ClassSequences::Item::contains(char32_t character) const {
  const bool inRanges = std::ranges::any_of(
      ranges, [character](const Range& range) { return character >= range.first && character <= range.last; });
  return inRanges != negated;
}

/// Reads the pattern text front to back. Each step answers false for a form it does not know.
class ClassSequences::Parser {
 public:
  Parser(std::string_view text, const std::vector<char32_t>& dotExcludes) : text_(text), dotExcludes_(dotExcludes) {}

  std::optional<ClassSequences> parse() {
    ClassSequences pattern;
    if (!alternatives(pattern.alternatives_) || at_ != text_.size()) return std::nullopt;
    return pattern;
  }

 private:
  bool alternatives(std::vector<Sequence>& into) {
    do {
      if (!alternative(into)) return false;
    } while (take('|'));
    return true;
  }

  /// A sequence, or a group without a quantifier that makes up the whole alternative.
  bool alternative(std::vector<Sequence>& into) {
    if (take('(')) {
      if (peek() == '?' && !(take('?') && take(':'))) return false;
      return alternatives(into) && take(')') && (atEnd() || peek() == '|' || peek() == ')');
    }
    Sequence& sequence = into.emplace_back();
    while (!atEnd() && peek() != '|' && peek() != ')') {
      Item item;
      if (!atom(item) || !quantifier(item)) return false;
      sequence.push_back(std::move(item));
    }
    return true;
  }

  bool atom(Item& item) {
    const std::optional<char32_t> character = next();
    if (!character) return false;
    switch (*character) {
      case '.':
        item.negated = true;
        for (const char32_t excluded : dotExcludes_) item.ranges.push_back({excluded, excluded});
        return true;
      case '[':
        return bracket(item);
      case '\\':
        return escape(item);
      case '^':
      case '$':
      case '(':
      case '?':
      case '*':
      case '+':
      case '{':
        return false;
      default:
        item.ranges.push_back({*character, *character});
        return true;
    }
  }

  /// Behind the backslash: `\d`, `\D`, or a character that is not a letter or digit, standing for itself.
  bool escape(Item& item) {
    if (take('d') || take('D')) {
      item.ranges.push_back({'0', '9'});
      item.negated = text_[at_ - 1] == 'D';
      return true;
    }
    const std::optional<char32_t> character = escapedCharacter();
    if (character) item.ranges.push_back({*character, *character});
    return character.has_value();
  }

  /// Behind the backslash, a character that is not a letter or digit.
  std::optional<char32_t> escapedCharacter() {
    const std::optional<char32_t> character = next();
    if (!character || *character > 0x7F || isAsciiAlphanumeric(*character)) return std::nullopt;
    return character;
  }

  /// A character of a bracket expression, written as it is or escaped.
  std::optional<char32_t> bracketCharacter() {
    if (peek() == '[') return std::nullopt;  // Named classes and collating elements are left to the general matchers.
    return take('\\') ? escapedCharacter() : next();
  }

  /// Behind the '['. A ']' right at the start stands for itself, and a '-' at either end.
  bool bracket(Item& item) {
    item.negated = take('^');
    for (bool first = true; first || !take(']'); first = false) {
      const std::optional<char32_t> character = bracketCharacter();
      if (!character) return false;
      Range& range = item.ranges.emplace_back(Range{*character, *character});
      if (peek() == '-' && peekAfter() != ']' && peekAfter() != '\0') {
        ++at_;
        const std::optional<char32_t> last = bracketCharacter();
        if (!last || *last < range.first) return false;
        range.last = *last;
      }
    }
    return true;
  }

  bool quantifier(Item& item) {
    if (take('?')) {
      item.min = 0, item.max = 1;
    } else if (take('*')) {
      item.min = 0, item.max = kUnbounded;
    } else if (take('+')) {
      item.min = 1, item.max = kUnbounded;
    } else if (take('{')) {
      const std::optional<std::uint32_t> min = number();
      if (!min) return false;
      std::optional<std::uint32_t> max = min;
      if (take(',')) max = peek() == '}' ? std::optional(kUnbounded) : number();
      if (!max || !take('}') || *max < *min) return false;
      item.min = *min, item.max = *max;
    } else {
      return true;
    }
    // Lazy and possessive repetitions, and repeated ones, are left to the general matchers.
    return item.min <= kMaxBound && (item.max == kUnbounded || item.max <= kMaxBound) && peek() != '?' &&
           peek() != '+' && peek() != '*' && peek() != '{';
  }

  std::optional<std::uint32_t> number() {
    const std::size_t start = at_;
    std::uint32_t value = 0;
    while (peek() >= '0' && peek() <= '9' && value <= kMaxBound) {
      value = value * 10 + static_cast<std::uint32_t>(text_[at_++] - '0');
    }
    return at_ == start ? std::nullopt : std::optional(value);
  }

  bool atEnd() const { return at_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[at_]; }
  char peekAfter() const { return at_ + 1 < text_.size() ? text_[at_ + 1] : '\0'; }
  bool take(char wanted) {
    if (peek() != wanted) return false;
    ++at_;
    return true;
  }
  std::optional<char32_t> next() { return decode(text_, at_); }

  std::string_view text_;
  const std::vector<char32_t>& dotExcludes_;
  std::size_t at_ = 0;
};

std::uint32_t ClassSequences::Item::lastBit() const { return max == kUnbounded ? min : max; }

std::optional<ClassSequences> ClassSequences::parse(std::string_view text, const std::vector<char32_t>& dotExcludes) {
  std::optional<ClassSequences> pattern = Parser(text, dotExcludes).parse();
  if (!pattern) return std::nullopt;
  for (Sequence& sequence : pattern->alternatives_) {
    for (Item& item : sequence) {
      item.offset = pattern->words_;
      item.words = wordsFor(item.lastBit() + 1);
      pattern->words_ += item.words;
    }
  }
  return pattern;
}

/// The counts that each item may have reached after the characters so far, as bits: bit n, that the item has matched
/// n characters and may go on; for an unbounded item, its last bit stands for that count and all above.
class ClassSequences::Run {
 public:
  explicit Run(const ClassSequences& pattern) : pattern_(pattern) {
    if (pattern.words_ > inline_.size()) {
      heap_.resize(pattern.words_);
      words_ = heap_.data();
    }
    std::fill_n(words_, pattern.words_, 0);
    for (const Sequence& sequence : pattern.alternatives_) {
      if (!sequence.empty()) bitsOf(sequence.front())[0] = 1;
      enterFollowing(sequence);
    }
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  /// Whether any item is still on its way.
  bool step(char32_t character) {
    for (const Sequence& sequence : pattern_.alternatives_) {
      for (const Item& item : sequence) advance(item, character);
      enterFollowing(sequence);
    }
    return std::any_of(words_, words_ + pattern_.words_, [](std::uint64_t word) { return word != 0; });
  }

  bool hasMatched(bool subjectIsEmpty) const {
    return std::ranges::any_of(pattern_.alternatives_, [&](const Sequence& sequence) {
      return sequence.empty() ? subjectIsEmpty : isComplete(sequence.back());
    });
  }

 private:
  std::uint64_t* bitsOf(const Item& item) { return words_ + item.offset; }
  const std::uint64_t* bitsOf(const Item& item) const { return words_ + item.offset; }

  /// Every count moves up one where the item takes the character; otherwise the item is left.
  void advance(const Item& item, char32_t character) {
    std::uint64_t* bits = bitsOf(item);
    if (!item.contains(character)) {
      std::fill_n(bits, item.words, 0);
      return;
    }
    const std::uint64_t lastWordBit = std::uint64_t{1} << (item.lastBit() % kWordBits);
    std::uint64_t& lastWord = bits[item.words - 1];
    const bool stays = item.max == kUnbounded && (lastWord & lastWordBit) != 0;
    for (std::size_t word = item.words; word-- > 0;) {
      bits[word] = (bits[word] << 1U) | (word > 0 ? bits[word - 1] >> (kWordBits - 1) : 0);
    }
    lastWord &= lastWordBit | (lastWordBit - 1);
    if (stays) lastWord |= lastWordBit;
  }

  bool isComplete(const Item& item) const {
    const std::uint64_t* bits = bitsOf(item);
    const std::size_t minWord = item.min / kWordBits;
    if ((bits[minWord] >> (item.min % kWordBits)) != 0) return true;
    return std::any_of(bits + minWord + 1, bits + item.words, [](std::uint64_t word) { return word != 0; });
  }

  /// Where an item may be complete, the next one may begin; and where that one takes nothing, the one after it.
  void enterFollowing(const Sequence& sequence) {
    for (std::size_t n = 0; n + 1 < sequence.size(); ++n) {
      if (isComplete(sequence[n])) bitsOf(sequence[n + 1])[0] |= 1U;
    }
  }

  static constexpr std::size_t kInlineWords = 64;

  const ClassSequences& pattern_;
  std::array<std::uint64_t, kInlineWords> inline_;
  std::vector<std::uint64_t> heap_;
  std::uint64_t* words_ = inline_.data();
};

bool ClassSequences::matches(std::string_view subject) const {
  Run run(*this);
  for (std::size_t at = 0; at < subject.size();) {
    const std::optional<char32_t> character = decode(subject, at);
    if (!character || !run.step(*character)) return false;
  }
  return run.hasMatched(subject.empty());
}

}  // namespace torvelrules_46_0
