/*
 * Computes the weighted sums and check digits that the verifiers share. Characters are turned into
 * numbers without any test, so a wrong one gives a wrong result rather than an error.
 */
#include "runtime/checks/verifiers/Ziffern.h"

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

int zeichenwert(char zeichen) {
  if (isDigit(zeichen)) return zeichen - '0';
  if (zeichen == '+') return 36;
  if (zeichen == '*') return 37;
  return 10 + zeichen - (zeichen >= 'a' ? 'a' : 'A');
}

// Needs at least one character, since `size() - 1` is unsigned.
std::string_view ohnePruefziffer(std::string_view ziffern) { return ziffern.substr(0, ziffern.size() - 1); }

}  // namespace

std::int64_t zahl(std::string_view ziffern) {
  std::int64_t wert = 0;
  for (const char zeichen : ziffern) wert = 10 * wert + (zeichen - '0');
  return wert;
}

std::int64_t gewichteteSumme(std::string_view ziffern, std::span<const int> gewichte) {
  std::int64_t summe = 0;
  // The weights set the count: digits beyond them are ignored, and there must be no fewer digits
  // than weights.
  for (std::size_t i = 0; i < gewichte.size(); ++i) summe += ziffer(ziffern, i) * gewichte[i];
  return summe;
}

std::int64_t luhnSumme(std::string_view ziffern) {
  std::int64_t summe = 0;
  for (std::size_t i = 0; i < ziffern.size(); ++i) {
    // Counts from the end. In "18" the 8 is doubled to 16 and counts as 7, the 1 stays, and the
    // sum is 8; so "182" passes `stimmtLuhn`.
    const bool verdoppelt = (ziffern.size() - i) % 2 == 1;
    const std::int64_t produkt = ziffer(ziffern, i) * (verdoppelt ? 2 : 1);
    summe += produkt / 10 + produkt % 10;
  }
  return summe;
}

bool stimmtLuhn(std::string_view ziffern) {
  return ergaenzung(luhnSumme(ohnePruefziffer(ziffern)), 10) == letzteZiffer(ziffern);
}

bool stimmtIso7064Mod11(std::string_view ziffern) {
  int produkt = 10;
  for (const char zeichen : ohnePruefziffer(ziffern)) {
    // For "19": (1 + 10) % 10 is 1, `produkt` becomes 2, and (11 - 2) % 10 is the check digit 9. A
    // sum of 0 counts as 10, which keeps `produkt` from becoming 0.
    const int summe = (zeichenwert(zeichen) + produkt) % 10;
    produkt = 2 * (summe == 0 ? 10 : summe) % 11;
  }
  return (11 - produkt) % 10 == letzteZiffer(ziffern);
}

bool stimmtIso7064Mod97(std::string_view anfang, std::string_view ende) {
  int rest = 0;
  for (const std::string_view teil : {anfang, ende}) {
    for (const char zeichen : teil) {
      const int wert = zeichenwert(zeichen);
      // A letter stands for two decimal digits, so the remainder moves two places: 5 followed by
      // 'A' is 510, which leaves 25. Reducing at each step keeps long texts within `int`.
      rest = (rest * (wert < 10 ? 10 : 100) + wert) % 97;
    }
  }
  return rest == 1;
}

}  // namespace torvelrules_46_0
