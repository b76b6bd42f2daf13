#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelt::util {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16BigEndianByteOrderMark = "\xFE\xFF";
inline constexpr std::string_view kUtf16LittleEndianByteOrderMark = "\xFF\xFE";

/// Percent-encodes control characters, bytes beyond ASCII and the characters that delimit the parts of a URL.
std::string urlEncode(std::string_view text);

/// A '+' stays. Throws std::invalid_argument when no hexadecimal number follows a '%'.
std::string urlDecode(std::string_view text);

/// Whether the text starts with the byte-order mark of UTF-8, UTF-16, UTF-7, UTF-1 or UTF-EBCDIC. It may be null.
bool hasByteOrderPrefix(const char* text);

/// As printf in the classic locale, cut to `maxLength` bytes. Empty for a null format.
[[gnu::format(printf, 2, 3)]] std::string formatText(std::size_t maxLength, const char* format, ...);

}  // namespace quelt::util
