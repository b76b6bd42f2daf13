#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// Decoding, counting and cutting UTF-8. Positions are byte indexes; counts and widths are numbers of characters.
// Two models of UTF-8 live here: decoding and counting know only one to three bytes and take a four-byte character
// as undecodable, while cutting (below) counts a four-byte character as one.

namespace quelt::util {

inline constexpr int kNoPosition = -1;

// The characters of a declaration are the code points below U+FFFF, in one to three bytes.

inline constexpr char16_t kNoCharacter = 0xFFFF;

/// The character at `position`, which moves past it. Anything else is kNoCharacter and moves one byte; the end of the
/// text is kNoCharacter and sets kNoPosition. Overlong forms and surrogates are decoded.
char16_t decodeUtf8At(int& position, std::string_view text);

/// Whether the text consists of complete sequences of one to three bytes.
bool isValidUtf8(std::string_view text);

/// The number of characters, or the number of bytes when something cannot be decoded.
std::size_t utf8Length(std::string_view text);

/// The position after the character at `position`, going by its first byte; kNoPosition at the end.
int nextCharIndex(int position, std::string_view text);

/// The start of the character before `position` (kNoPosition means the end); kNoPosition at the start.
int prevCharIndex(int position, std::string_view text);

void writeUtf8(std::ostream& stream, char16_t character);

// All of Unicode, for texts that arrive from outside or leave the module.

/// Whether UTF-8 may encode the value: at most U+10FFFF and no surrogate.
constexpr bool isUnicodeScalar(char32_t value) { return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF); }

/// The C0 and C1 controls, and DEL.
constexpr bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

/// The code point at the start of the text, when it is in strictly well-formed UTF-8.
std::optional<char32_t> firstCodePoint(std::string_view text);

void appendUtf8(std::string& text, char32_t codePoint);

// Cutting changes no bytes. A four-byte sequence counts as one character, and so does a stray byte.

/// The bytes of the first character; empty only for the empty text.
std::string_view firstCharacter(std::string_view text);

/// Removes the first character from the view and answers its bytes.
std::string_view popCharacter(std::string_view& text);

std::string utf8Left(std::string_view text, std::size_t count);
std::string utf8Right(std::string_view text, std::size_t count);
std::string utf8DropLeft(std::string_view text, std::size_t count);
std::string utf8DropRight(std::string_view text, std::size_t count);

/// Remove the characters from the text and answer them.
std::string takeLeft(std::string& text, std::size_t count);
std::string takeRight(std::string& text, std::size_t count);

inline constexpr char16_t kCombiningCircumflex = 0x0302;
inline constexpr char16_t kCombiningCaron = 0x030C;

/// The characters in reverse order; the two combining characters stay behind their letter.
std::string utf8Reverse(std::string_view text);

/// Filled up until utf8Length() reaches the width.
std::string padLeft(std::string_view text, std::size_t width, char16_t fill);
std::string padRight(std::string_view text, std::size_t width, char16_t fill);

}  // namespace quelt::util
