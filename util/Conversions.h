#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers and flags to text and back, whatever locale the host has set.

namespace quelt::util {

/// Decimal, without grouping.
template <std::integral Integer>
std::string toString(Integer value) {
  return std::to_string(value);
}

/// "true" or "false".
std::string toString(bool value);

/// With a decimal comma and 4 (float) or 13 (double) significant digits.
std::string toString(float value);
std::string toString(double value);

/// Two digits for each byte of the type.
std::string toHexString(std::uint16_t value, bool upperCase = false);
std::string toHexString(std::uint32_t value, bool upperCase = false);
std::string toHexString(std::uint64_t value, bool upperCase = false);
std::string toHexString(const void* address);

// The readers without a fallback throw boost::bad_lexical_cast, a std::bad_cast, where the others answer the fallback.
// `tryParseInt` answers none.

/// An optional sign and digits, in range; no blanks.
std::int32_t parseInt(std::string_view text);
std::optional<std::int32_t> tryParseInt(std::string_view text);
std::int32_t toInt(std::string_view text, std::int32_t fallback);
std::int32_t toLong(std::string_view text, std::int32_t fallback);
std::int64_t toInt64(std::string_view text, std::int64_t fallback);

/// An optional '+' and digits, in range; no blanks.
std::uint32_t toUnsigned(std::string_view text);
std::uint32_t toUnsigned(std::string_view text, std::uint32_t fallback);

/// true, yes, ja, ok, 1 or false, no, nein, 0, in any letter case; no blanks.
bool parseBool(std::string_view text);
bool toBool(std::string_view text, bool fallback);

/// A number with a decimal comma or point; blanks around it are allowed, and the empty text is 0.
double parseDouble(std::string_view text);
double asDouble(std::string_view text, double fallback);
float parseFloat(std::string_view text);
float toFloat(std::string_view text, float fallback);

}  // namespace quelt::util
