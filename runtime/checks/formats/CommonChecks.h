#pragma once

#include <string_view>

#include "runtime/checks/catalogue/FeldwertInfo.h"

// What several formats do alike.

namespace torvelrules_46_0 {

/// Reports a value with too few or too many characters. A limit below 1 is none.
FormalErgebnis pruefeTextlaenge(const FeldwertInfo& info, int minLaenge, int maxLaenge);

/// -1, 0 or 1.
template <typename T>
int vergleiche(const T& a, const T& b) {
  if (a < b) return -1;
  return b < a ? 1 : 0;
}

/// Alphabetically and without regard to case: -1, 0 or 1.
int vergleicheTexte(std::string_view a, std::string_view b);

}  // namespace torvelrules_46_0
