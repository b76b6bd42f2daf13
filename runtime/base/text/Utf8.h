#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The runtime's characters are those of one to three bytes. A text that holds anything else is measured and cut in
// bytes.

namespace torvelrules_46_0 {

inline constexpr char16_t kInvalidCharacter = 0xFFFF;

/// The character at `position`, which moves past it. Answers `kInvalidCharacter` and does not move at the end of the
/// text or at a malformed sequence.
char16_t decodeUtf8(std::string_view text, std::size_t& position);

/// Appends the character to `text`.
void encodeUtf8(char16_t character, std::string& text);

/// The number of characters.
int utf8Length(std::string_view text);

/// At most `count` characters from character `start` on.
std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count);

}  // namespace torvelrules_46_0
