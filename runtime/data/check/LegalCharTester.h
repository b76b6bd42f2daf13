#pragma once

#include <string_view>

#include "runtime/base/interfaces/IMetaDataValidierung.h"

namespace torvelrules_46_0 {

/// Tests texts against a data type's permitted characters, which it borrows.
class LegalCharTester {
 public:
  explicit LegalCharTester(const Zeichensatz& erlaubteZeichen) : erlaubteZeichen_(erlaubteZeichen) {}

  /// Malformed UTF-8 and characters of four bytes are never legal; the empty text is.
  bool isLegal(std::string_view text) const;

 private:
  const Zeichensatz& erlaubteZeichen_;
};

}  // namespace torvelrules_46_0
