/*
 * Writes numbers and flags as text and reads them back, with the same result whatever the global
 * locale is. Streams are imbued with the classic locale, and the decimal comma is swapped for a
 * point or back around them. Each reader in the unnamed namespace answers an empty optional for a
 * text it does not accept; the public functions then differ only in what they make of that: an
 * exception, a fallback or the optional itself.
 */
#include "util/Conversions.h"

#include <charconv>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "util/Characters.h"
#include "util/NumberTexts.h"
#include "util/Strings.h"

namespace quelt::util {
namespace {

// Significant digits, not decimals: with 4 of them 1234.56 becomes "1235", and 12345.6 becomes
// "1,235e+04".
constexpr int kFloatDigits = 4;
constexpr int kDoubleDigits = 13;

std::string writeClassic(const auto&... items) {
  std::ostringstream stream;
  // A write that fails then throws instead of returning a text cut short.
  stream.exceptions(std::ios::badbit);
  stream.imbue(std::locale::classic());
  (stream << ... << items);
  return stream.str();
}

std::string writeDecimal(double value, int digits) {
  return replaceAll(writeClassic(std::setprecision(digits), value), ".", ",");
}

// The width holds only for the next item written, so it has to stand directly before the value. A
// 16-bit 255 gets width 4 and becomes "00ff".
std::string writeHex(std::unsigned_integral auto value, bool upperCase) {
  return writeClassic(std::hex, upperCase ? std::uppercase : std::nouppercase, std::setfill('0'),
                      std::setw(2 * sizeof(value)), value);
}

// Not boost::lexical_cast, which accepts the digit grouping of the process's locale.
template <std::integral Integer>
std::optional<Integer> readInteger(std::string_view text) {
  // std::from_chars knows '-' but no '+', so one '+' is taken off. "+-5" keeps its '+' and fails;
  // otherwise it would pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early is a failure too, so "12a" is refused rather than read as 12. A value out of
  // range sets the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <std::floating_point Number>
std::optional<Number> readDecimal(std::string_view text) {
  // normalizeSign trims and supplies a leading zero: ",5" arrives as "0.5" and the empty text as
  // "0".
  std::istringstream stream(replaceAll(normalizeSign(text), ",", "."));
  stream.imbue(std::locale::classic());
  Number value = 0;
  // The number must reach the end of the stream: "1.000,5" becomes "1.000.5" and is refused.
  // Blanks at the end do no harm, as they are trimmed before.
  if (!(stream >> value) || !stream.eof()) return std::nullopt;
  return value;
}

std::optional<bool> readBool(std::string_view text) {
  if (isTrueWord(text)) return true;
  const std::string word = toLower(text);
  if (word == "false" || word == "no" || word == "nein" || word == "0") return false;
  return std::nullopt;
}

template <typename Value>
Value orThrow(std::optional<Value> value) {
  if (!value) throw boost::bad_lexical_cast(typeid(std::string), typeid(Value));
  return *value;
}

}  // namespace

// Being no template, this overload wins over the one for integers, which would write a bool as "1"
// or "0".
std::string toString(bool value) { return value ? "true" : "false"; }
std::string toString(float value) { return writeDecimal(value, kFloatDigits); }
std::string toString(double value) { return writeDecimal(value, kDoubleDigits); }

std::string toHexString(std::uint16_t value, bool upperCase) { return writeHex(value, upperCase); }
std::string toHexString(std::uint32_t value, bool upperCase) { return writeHex(value, upperCase); }
std::string toHexString(std::uint64_t value, bool upperCase) { return writeHex(value, upperCase); }
std::string toHexString(const void* address) { return writeClassic(std::hex, address); }

std::int32_t parseInt(std::string_view text) { return orThrow(readInteger<std::int32_t>(text)); }

std::optional<std::int32_t> tryParseInt(std::string_view text) { return readInteger<std::int32_t>(text); }

std::int32_t toInt(std::string_view text, std::int32_t fallback) {
  return readInteger<std::int32_t>(text).value_or(fallback);
}

// 32 bits as in toInt, so "3000000000" answers the fallback.
std::int32_t toLong(std::string_view text, std::int32_t fallback) { return toInt(text, fallback); }

std::int64_t toInt64(std::string_view text, std::int64_t fallback) {
  return readInteger<std::int64_t>(text).value_or(fallback);
}

std::uint32_t toUnsigned(std::string_view text) { return orThrow(readInteger<std::uint32_t>(text)); }

// A '-' is not read for unsigned types: "-1" answers the fallback and does not wrap around.
std::uint32_t toUnsigned(std::string_view text, std::uint32_t fallback) {
  return readInteger<std::uint32_t>(text).value_or(fallback);
}

bool parseBool(std::string_view text) { return orThrow(readBool(text)); }
bool toBool(std::string_view text, bool fallback) { return readBool(text).value_or(fallback); }

double parseDouble(std::string_view text) { return orThrow(readDecimal<double>(text)); }
// The empty text reads as 0 and so never gives the fallback, unlike in toInt.
double asDouble(std::string_view text, double fallback) { return readDecimal<double>(text).value_or(fallback); }
float parseFloat(std::string_view text) { return orThrow(readDecimal<float>(text)); }
float toFloat(std::string_view text, float fallback) { return readDecimal<float>(text).value_or(fallback); }

}  // namespace quelt::util
