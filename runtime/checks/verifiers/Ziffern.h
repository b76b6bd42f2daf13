#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// The arithmetic of check digits. Callers have tested the shape of the text: it is long enough, and holds only the
// characters that the function names.

namespace torvelrules_46_0 {

constexpr std::int64_t ziffer(std::string_view ziffern, std::size_t position) { return ziffern[position] - '0'; }
constexpr std::int64_t letzteZiffer(std::string_view ziffern) { return ziffern.back() - '0'; }

/// The value of up to 18 digits.
std::int64_t zahl(std::string_view ziffern);

/// What is missing to the next multiple of `modul`. Modulo 11 that may be 10, which no check digit meets.
constexpr std::int64_t ergaenzung(std::int64_t summe, int modul) {
  const std::int64_t rest = summe % modul;
  return rest == 0 ? 0 : modul - rest;
}

/// The first digits, each times its weight.
std::int64_t gewichteteSumme(std::string_view ziffern, std::span<const int> gewichte);
inline std::int64_t gewichteteSumme(std::string_view ziffern, std::initializer_list<int> gewichte) {
  return gewichteteSumme(ziffern, std::span(gewichte.begin(), gewichte.size()));
}

/// The sum of the digits, where the last and every second before it count as the digit sum of their double.
std::int64_t luhnSumme(std::string_view ziffern);
/// Whether the last digit brings the `luhnSumme` of the others to a multiple of ten.
bool stimmtLuhn(std::string_view ziffern);

/// Whether the last digit is the check digit of the others by ISO 7064 MOD 11,10.
bool stimmtIso7064Mod11(std::string_view ziffern);

/// ISO 7064 MOD 97-10 over the two texts in a row. Letters of either case count as 10 to 35, '+' as 36 and '*' as 37.
bool stimmtIso7064Mod97(std::string_view anfang, std::string_view ende);

}  // namespace torvelrules_46_0
