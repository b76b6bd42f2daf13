#pragma once

#include <string>
#include <string_view>

// Letter case and permitted characters of UTF-8 texts, as util/CharacterTable.h defines them.

namespace quelt::util {

/// Whatever has no partner in the table is copied: "ß" stays. U+01F0 and 'J' with a combining caron are partners.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Compares the lower-case forms byte by byte: negative, 0 or positive.
int compareIgnoreCase(std::string_view left, std::string_view right);

/// true, yes, ja, ok or 1, in any letter case.
bool isTrueWord(std::string_view text);

/// Whether a declaration may contain the text or, with `printSetOnly`, whether the print can show it.
/// `failedAt` receives the byte position of the first character that fails, or kNoPosition.
bool hasOnlyPermittedCharacters(std::string_view text, bool printSetOnly, int* failedAt = nullptr);

/// The byte position just after the first character outside the print set, or kNoPosition.
int firstOutsidePrintSet(std::string_view text, bool tolerateTabsAndLineEnds);

}  // namespace quelt::util
