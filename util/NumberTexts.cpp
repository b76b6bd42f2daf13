/*
 * Checks, normalises, pads, groups and reads numbers written with a decimal comma. Most of it
 * rests on two helpers: stripSign gives the trimmed text without its sign, and minusOf tells
 * whether a '-' goes back in front. The readers for decimals and 64-bit integers test the form
 * first and normalise next, so that the standard parsers meet only what they understand.
 */
#include "util/NumberTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "util/Strings.h"

namespace quelt::util {
namespace {

constexpr std::size_t kDigitsPerGroup = 3;

bool hasSign(std::string_view text) { return text.starts_with('+') || text.starts_with('-'); }

std::string minusOf(std::string_view text) { return trimLeft(text).starts_with('-') ? "-" : ""; }

// Expects the sign to be gone: "-5" would become "0-5".
std::string withLeadingDigit(std::string digits) {
  if (digits.empty() || !isDigit(digits.front())) digits.insert(digits.begin(), '0');
  return digits;
}

// Stops at the first character that is no digit, so a fraction falls away. strtoll gives 0 where
// there is no number and the nearest limit on overflow.
std::int64_t leadingInteger(std::string_view text) { return std::strtoll(std::string(text).c_str(), nullptr, 10); }

}  // namespace

bool isInteger(std::string_view text) {
  const std::string digits = stripSign(text);
  // all_of holds for an empty range, so a lone sign has to be ruled out separately.
  return !digits.empty() && std::ranges::all_of(digits, isDigit);
}

bool isDecimalWithComma(std::string_view text) {
  return !trim(text).empty() && countOf(text, ',') <= 1 &&
         std::ranges::all_of(stripSign(text), [](char byte) { return isDigit(byte) || byte == ','; });
}

bool isAmountWithTwoDecimals(std::string_view text) {
  const std::string amount = trim(text);
  // The size is tested first because the subtraction would wrap around for shorter texts. In
  // "12,50" the comma is at 5 - 3 = 2; ",50" passes too.
  return isDecimalWithComma(amount) && amount.size() > 2 && amount[amount.size() - 3] == ',';
}

std::string stripSign(std::string_view text) {
  const std::string trimmed = trim(text);
  // Takes off one sign only, then the blanks behind it: "- 5" becomes "5", but "--5" becomes "-5".
  return hasSign(trimmed) ? trimLeft(trimmed.substr(1)) : trimmed;
}

std::string unsignedDigits(std::string_view text) {
  const std::string digits = stripSign(text);
  return digits.empty() ? "0" : digits;
}

std::string normalizeInteger(std::string_view text) { return minusOf(text) + unsignedDigits(text); }

std::string normalizeSign(std::string_view text) { return minusOf(text) + withLeadingDigit(stripSign(text)); }

std::string normalizeNumber(std::string_view text) {
  std::string digits = unsignedDigits(text);
  if (digits.starts_with('0')) {
    digits = trimLeft(digits, "0");
    // Puts back the one zero that is needed: "000" was trimmed to nothing and becomes "0", "00,5"
    // becomes "0,5".
    if (digits.empty() || digits.starts_with(',')) digits = withLeadingDigit(digits);
  }
  return minusOf(text) + digits;
}

std::string zeroPad(std::string_view text, std::size_t width) { return padLeft(unsignedDigits(text), width, '0'); }

std::string zeroPadSigned(std::string_view text, std::size_t width) { return minusOf(text) + zeroPad(text, width); }

std::string formatThousands(std::string_view text) {
  if (text.empty()) throw std::out_of_range("invalid string position");
  // Nothing is trimmed here, so a sign counts only as the very first character.
  const std::size_t integerStart = hasSign(text) ? 1 : 0;
  // Without a comma rfind answers npos, and the minimum makes that the end of the text.
  const std::size_t integerEnd = std::min(text.rfind(','), text.size());

  // Groups count from the right, hence the reversal: "1234567" is walked as "7654321", becomes
  // "765.432.1" and is turned back into "1.234.567". The point goes in before a character, so none
  // is left over at the front.
  const std::string reversed = utf8Reverse(text.substr(integerStart, integerEnd - integerStart));
  std::string_view rest = reversed;
  std::string grouped;
  for (std::size_t count = 0; !rest.empty(); ++count) {
    if (count > 0 && count % kDigitsPerGroup == 0) grouped += '.';
    grouped += popCharacter(rest);
  }
  return std::string(text.substr(0, integerStart)).append(utf8Reverse(grouped)).append(text.substr(integerEnd));
}

std::string formatFixed(double value, int decimals) {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  stream << std::fixed << std::setprecision(decimals) << value;
  return replaceAll(stream.str(), ".", ",");
}

double parseDecimal(std::string_view text) {
  // Also keeps out points and exponents, which the stream would accept: "1.5" gives 0.
  if (!isDecimalWithComma(text)) return 0;
  std::istringstream stream(replaceAll(normalizeSign(text), ",", "."));
  stream.imbue(std::locale::classic());
  double value = 0;
  stream >> value;
  return value;
}

float parseDecimalAsFloat(std::string_view text) {
  using Limits = std::numeric_limits<float>;
  const double value = parseDecimal(text);
  // Tested before the cast, which is undefined for values that float cannot hold. Beyond the range
  // of double the stream stores the largest double, which ends up here as well.
  if (std::abs(value) > Limits::max()) return value < 0 ? -Limits::infinity() : Limits::infinity();
  return static_cast<float>(value);
}

std::int64_t parseInt64Text(std::string_view text) {
  // Normalising removes blanks between sign and digits, at which strtoll would give up: "- 12,99"
  // gives -12.
  return isDecimalWithComma(text) ? leadingInteger(normalizeInteger(text)) : 0;
}

std::int32_t atoiText(std::string_view text) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Clamped while still 64 bits wide: "3000000000" gives 2147483647. The form is not tested, so
  // "12abc" gives 12, where parseInt64Text gives 0.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(leadingInteger(text), Limits::min(), Limits::max()));
}

std::int32_t atolText(std::string_view text) { return atoiText(text); }

// Asks the global locale, whereas formatFixed and parseDecimal keep to the classic one.
std::string decimalPointText() { return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()}; }

}  // namespace quelt::util
