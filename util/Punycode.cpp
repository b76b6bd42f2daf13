#include "util/Punycode.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "util/Characters.h"
#include "util/Strings.h"

namespace quelt::util::utf8str {
namespace {

// The algorithm counts in 32 bits. Counting in 64 shows an overflow after the fact.
using Count = std::uint64_t;
constexpr Count kMaxCount = std::numeric_limits<std::uint32_t>::max();

constexpr std::string_view kPrefix = "xn--";
constexpr std::string_view kDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr char kDelimiter = '-';
constexpr Count kBase = kDigits.size();
constexpr Count kMinThreshold = 1;
constexpr Count kMaxThreshold = 26;
constexpr Count kSkew = 38;
constexpr Count kDamp = 700;
constexpr Count kInitialBias = 72;
constexpr Count kFirstNonBasic = 0x80;

constexpr const char* kDecodingOverflow = "Punycode decoding: Overflow";
constexpr const char* kEncodingOverflow = "Punycode encoding: Overflow";

bool isBasic(unsigned char byte) { return byte < kFirstNonBasic; }

bool isSupported(Count codePoint) {
  return codePoint <= std::numeric_limits<char16_t>::max() && isUnicodeScalar(static_cast<char32_t>(codePoint));
}

Count threshold(Count k, Count bias) { return k <= bias ? kMinThreshold : std::min(k - bias, kMaxThreshold); }

Count adaptBias(Count delta, Count pointCount, bool firstTime) {
  delta /= firstTime ? kDamp : 2;
  delta += delta / pointCount;
  Count k = 0;
  for (; delta > (kBase - kMinThreshold) * kMaxThreshold / 2; k += kBase) delta /= kBase - kMinThreshold;
  return k + (kBase - kMinThreshold + 1) * delta / (delta + kSkew);
}

Count popDigit(std::string_view& input) {
  const std::size_t digit =
      input.empty() || !isAsciiLetterOrDigit(input.front()) ? kBase : kDigits.find(toLower(popCharacter(input)));
  if (digit >= kBase) throw PunycodeException("Punycode decoding: Invalid source string");
  return digit;
}

// Adds one variable-length integer of the input to `sum`.
Count addNumber(Count sum, std::string_view& input, Count bias) {
  for (Count k = kBase, weight = 1;; k += kBase) {
    const Count digit = popDigit(input);
    sum += digit * weight;
    if (sum > kMaxCount) throw PunycodeException(kDecodingOverflow);
    if (digit < threshold(k, bias)) return sum;
    weight *= kBase - threshold(k, bias);
    if (weight > kMaxCount) throw PunycodeException(kDecodingOverflow);
  }
}

void appendNumber(std::string& output, Count number, Count bias) {
  if (number > kMaxCount) throw PunycodeException(kEncodingOverflow);
  for (Count k = kBase, t = 0; number >= (t = threshold(k, bias)); k += kBase) {
    output += kDigits[t + (number - t) % (kBase - t)];
    number = (number - t) / (kBase - t);
  }
  output += kDigits[number];
}

std::string decode(std::string_view input) {
  std::u16string points;
  if (const std::size_t delimiter = input.rfind(kDelimiter); delimiter != std::string_view::npos) {
    const std::string_view basic = input.substr(0, delimiter);
    if (!std::ranges::all_of(basic, isBasic)) {
      throw PunycodeException("Punycode decoding: Non-basic code points in source string");
    }
    points.assign(basic.begin(), basic.end());
    input.remove_prefix(delimiter + 1);
  }

  for (Count point = kFirstNonBasic, index = 0, bias = kInitialBias; !input.empty(); ++index) {
    const Count pointCount = points.size() + 1;
    const Count previousIndex = index;
    index = addNumber(index, input, bias);
    bias = adaptBias(index - previousIndex, pointCount, previousIndex == 0);
    point += index / pointCount;
    index %= pointCount;
    if (!isSupported(point)) throw PunycodeException(kDecodingOverflow);
    points.insert(index, 1, static_cast<char16_t>(point));
  }

  std::string text;
  for (const char16_t point : points) appendUtf8(text, point);
  return text;
}

std::string encode(std::string_view text) {
  std::u32string points;
  std::set<char32_t> nonBasic;
  std::string output;
  while (!text.empty()) {
    const std::optional<char32_t> point = firstCodePoint(popCharacter(text));
    if (!point || !isSupported(*point)) throw PunycodeException(kEncodingOverflow);
    points += *point;
    if (*point < kFirstNonBasic) {
      output += static_cast<char>(*point);
    } else {
      nonBasic.insert(*point);
    }
  }
  const Count basicCount = output.size();
  if (basicCount > 0) output += kDelimiter;

  Count handled = basicCount;
  Count nextPoint = kFirstNonBasic;
  Count delta = 0;
  Count bias = kInitialBias;
  for (const char32_t current : nonBasic) {
    delta += (current - nextPoint) * (handled + 1);
    for (const char32_t point : points) {
      if (point < current) ++delta;
      if (point != current) continue;
      appendNumber(output, delta, bias);
      bias = adaptBias(delta, handled + 1, handled == basicCount);
      delta = 0;
      ++handled;
    }
    ++delta;
    nextPoint = current + 1;
  }
  return output;
}

}  // namespace

std::string encodeLabel(std::string_view label) {
  if (std::ranges::all_of(label, isBasic)) return std::string(label);
  return std::string(kPrefix) + encode(toLower(label));
}

std::string decodeLabel(std::string_view label) {
  return label.starts_with(kPrefix) ? decode(label.substr(kPrefix.size())) : std::string(label);
}

std::string transformDomain(std::string_view text, const std::function<std::string(std::string_view)>& transformLabel) {
  const std::size_t domainStart = findLast(text, "@") + 1;
  std::string result(text.substr(0, domainStart));
  for (const std::string& label : split(text.substr(domainStart), ".")) result.append(transformLabel(label)) += '.';
  result.pop_back();
  return result;
}

bool encodeDomain(std::string_view text, std::string& encoded) {
  try {
    const bool valid = isValidUtf8(text);
    encoded = valid ? transformDomain(text, encodeLabel) : std::string();
    return valid;
  } catch (const PunycodeException&) {
    encoded.clear();
    return false;
  }
}

bool tryDecodeDomain(std::string_view text, std::string& decoded) {
  try {
    const std::string result = transformDomain(text, decodeLabel);
    const bool valid = isValidUtf8(result);
    decoded = valid ? result : text;
    return valid;
  } catch (const PunycodeException&) {
    decoded = text;
    return false;
  }
}

}  // namespace quelt::util::utf8str
