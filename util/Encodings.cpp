/*
 * Escapes and unescapes URL texts, recognises byte-order marks and formats text independently of
 * the locale. Both URL functions work on bytes, so a UTF-8 character of two bytes turns into two
 * escapes. As '%' is itself escaped, decoding an encoded text gives back the original.
 */
#include "util/Encodings.h"

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace quelt::util {
namespace {

constexpr std::string_view kUrlDelimiters = "$&+,/:;=?#% @";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kHexBase = 16;

constexpr std::string_view kByteOrderMarks[] = {
    kUtf8ByteOrderMark,
    kUtf16BigEndianByteOrderMark,
    kUtf16LittleEndianByteOrderMark,
    "\xF7\x64\x4C",
    "+/v8",
    "+/v9",
    "+/v+",
    "+/v/",
    "\xDD\x73\x66\x73",
};

}  // namespace

std::string urlEncode(std::string_view text) {
  std::string encoded;
  for (const char byte : text) {
    // A plain char may be negative from 0x80 on, which would upset the comparison and the digit
    // indices.
    const auto code = static_cast<unsigned char>(byte);
    if (code < ' ' || code > '\x7F' || kUrlDelimiters.find(byte) != std::string_view::npos) {
      encoded += {'%', kHexDigits[code / kHexBase], kHexDigits[code % kHexBase]};
    } else {
      encoded += byte;
    }
  }
  return encoded;
}

std::string urlDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Copied because strtol needs a terminated text and must not read past these two characters.
    // After a final '%' the copy is empty, which leads to the exception.
    const std::string digits(text.substr(i + 1, 2));
    char* end = nullptr;
    decoded += static_cast<char>(std::strtol(digits.c_str(), &end, kHexBase));
    if (end == digits.c_str()) throw std::invalid_argument("invalid stoi argument");
    i += digits.size();
  }
  return decoded;
}

bool hasByteOrderPrefix(const char* text) {
  const std::string_view bytes = text != nullptr ? text : "";
  return std::ranges::any_of(kByteOrderMarks, [bytes](std::string_view mark) { return bytes.starts_with(mark); });
}

std::string formatText(std::size_t maxLength, const char* format, ...) {
  if (format == nullptr) return {};
  static const locale_t kClassicLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string text(maxLength, '\0');

  std::va_list arguments;
  va_start(arguments, format);
  // Switches the calling thread only, and has to be undone before returning.
  const locale_t threadLocale = uselocale(kClassicLocale);
  const int length = std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  uselocale(threadLocale);
  va_end(arguments);

  // vsnprintf returns the length the whole text would have, or a negative number on failure. With
  // a `maxLength` of 5, 1234567 reports 7 and "12345" stays; a failure gives the empty text.
  text.resize(std::min<std::size_t>(std::max(length, 0), maxLength));
  return text;
}

}  // namespace quelt::util
