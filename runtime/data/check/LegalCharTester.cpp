/*
 * Decodes a text character by character, `decodeUtf8` moving the position on, and stops at the
 * first one not permitted.
 */
#include "runtime/data/check/LegalCharTester.h"

#include "runtime/base/text/Utf8.h"

namespace torvelrules_46_0 {

bool LegalCharTester::isLegal(std::string_view text) const {
  for (std::size_t position = 0; position < text.size();) {
    const char16_t zeichen = decodeUtf8(text, position);
    if (zeichen == kInvalidCharacter || !erlaubteZeichen_[zeichen]) return false;
  }
  return true;
}

}  // namespace torvelrules_46_0
