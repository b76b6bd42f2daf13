/*
 * Tests national VAT numbers, given without country code, against a table of kinds. Each row pairs
 * a country and a regular expression with an optional check function. getValidator finds a
 * country's adjacent rows by binary search and wraps them in a validator without copying; isValid
 * accepts a number as soon as one row's expression and check both pass. The check functions read
 * fixed positions without testing the length, so they depend on their row's expression having
 * matched first.
 */
#include "runtime/checks/verifiers/ustidnr/UstIdNrValidatorRegistry.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "runtime/base/dates/DateFormats.h"
#include "runtime/base/dates/GermanTime.h"
#include "runtime/base/text/Pattern.h"
#include "runtime/base/text/Strings.h"
#include "runtime/checks/verifiers/Ziffern.h"

namespace torvelrules_46_0 {
namespace {

/// Whether a number that begins with "yyMMdd" names a day, once `monat` stands in for its month.
bool istGeburtstag(std::string_view nr, std::int64_t monat) {
  // Callers pass a remainder, which may be 0 or above 12. The bounds also keep the replacement at
  // two characters.
  if (monat < 1 || monat > 12) return false;
  std::string datum(nr.substr(0, 6));
  datum.replace(2, 2, (monat < 10 ? "0" : "") + std::to_string(monat));
  return matchesDateFormat(datum, "yyMMdd");
}

// The weights decide how many characters count: callers pass whole numbers, and what follows the
// seventh character is ignored, even a letter.
std::int64_t summeAchtBisZwei(std::string_view ziffern) { return gewichteteSumme(ziffern, {8, 7, 6, 5, 4, 3, 2}); }
std::int64_t summeNeunBisZwei(std::string_view ziffern) { return gewichteteSumme(ziffern, {9, 8, 7, 6, 5, 4, 3, 2}); }

bool austria(std::string_view nr) {
  return ergaenzung(luhnSumme(nr.substr(1, 6)) + ziffer(nr, 7) + 4, 10) == letzteZiffer(nr);
}

// The subtraction yields 1 to 97, so a remainder of 0 demands the check digits 97. 01000000 leaves
// 27 and demands 70.
bool belgien(std::string_view nr) { return 97 - zahl(nr.substr(0, 8)) % 97 == zahl(nr.substr(8)); }

/// There are two series of check digits, each with ranges that were never given out.
bool britannien(std::string_view nr) {
  // For 1234567 the weighted sum is 112. The digits 82 complete the first series, as 194 is 2
  // times 97, and 27 the second, as 112 + 27 + 55 is 194 too. A branch number is not looked at.
  const std::int64_t summe = summeAchtBisZwei(nr) + zahl(nr.substr(7, 2));
  const std::int64_t stamm = zahl(nr.substr(0, 7));
  const auto zwischen = [stamm](int von, int bis) { return stamm >= von && stamm <= bis; };
  if (summe % 97 == 0) {
    return !zwischen(100'000, 999'999) && !zwischen(9'490'001, 9'700'000) && !zwischen(9'990'001, 9'999'999);
  }
  return (summe + 55) % 97 == 0 && !zwischen(1, 999'999);
}

bool bulgarienFirma(std::string_view nr) {
  std::int64_t rest = gewichteteSumme(nr, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
  // A remainder of 10 is no digit, so the sum is taken again with other weights; if that leaves 10
  // as well, the check digit is 0.
  if (rest == 10) rest = gewichteteSumme(nr, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
  return rest % 10 == letzteZiffer(nr);
}

/// 20 or 40 added to the month tell the century.
bool bulgarienPerson(std::string_view nr) {
  const std::int64_t monat = zahl(nr.substr(2, 2));
  // Months 21 to 32 and 41 to 52 reduce to 1 to 12. Without the limit of 60, 61 would pass as
  // January.
  return monat < 60 && istGeburtstag(nr, monat % 20) &&
         gewichteteSumme(nr, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10 == letzteZiffer(nr);
}

bool bulgarienAuslaender(std::string_view nr) {
  return gewichteteSumme(nr, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == letzteZiffer(nr);
}

// The last weight belongs to the check digit itself, so the full sum must be divisible and no
// digit is left to compare.
bool bulgarienSonstige(std::string_view nr) { return gewichteteSumme(nr, {4, 3, 2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0; }

bool daenemark(std::string_view nr) { return gewichteteSumme(nr, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0; }

bool estland(std::string_view nr) { return gewichteteSumme(nr, {3, 7, 1, 3, 7, 1, 3, 7, 1}) % 10 == 0; }

bool finnland(std::string_view nr) { return gewichteteSumme(nr, {7, 9, 10, 5, 8, 4, 2, 1}) % 11 == 0; }

/// A key of two characters precedes the company's number.
bool frankreich(std::string_view nr) {
  const std::string_view schluessel = nr.substr(0, 2);
  const std::int64_t firma = zahl(nr.substr(2));
  if (isDigits(schluessel)) return (100 * firma + 12) % 97 == zahl(schluessel);

  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  const auto a = static_cast<int>(kAlphabet.find(schluessel[0]));
  const auto b = static_cast<int>(kAlphabet.find(schluessel[1]));
  // With a digit in front the second character is a letter, worth at least 10, so the value cannot
  // be negative: "0A" gives 0, "1A" gives 24, and "A0" gives 240.
  const int wert = isDigit(schluessel[0]) ? 24 * a + b - 10 : 34 * a + b - 100;
  return wert % 11 == (firma + wert / 11 + 1) % 11;
}

bool griechenland(std::string_view nr) {
  return gewichteteSumme(nr, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == letzteZiffer(nr);
}

/// The eighth character is the check letter. A ninth counts towards the sum.
bool irland(std::string_view nr) {
  constexpr std::string_view kPruefbuchstaben = "WABCDEFGHIJKLMNOPQRSTUV";
  const int zusatz = nr.size() > 8 ? nr[8] - 'A' + 1 : 0;
  return kPruefbuchstaben[(summeAchtBisZwei(nr) + 9 * zusatz) % 23] == nr[7];
}

// The old form is rearranged into the newer one, without its second character: "1B23456C" becomes
// "0234561C".
bool irlandAlt(std::string_view nr) { return irland(std::string("0").append(nr.substr(2, 5)) + nr[0] + nr[7]); }

bool italien(std::string_view nr) {
  const std::int64_t amt = zahl(nr.substr(7, 3));
  return ((amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999) && stimmtLuhn(nr);
}

bool lettlandFirma(std::string_view nr) { return gewichteteSumme(nr, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6, 1}) % 11 == 3; }

/// A birthday is enough; the check digit is not tested.
bool lettlandPerson(std::string_view nr) { return matchesDateFormat(nr.substr(0, 6), "ddMMyy"); }

/// Either of two sums may yield the check digit, whatever the other yields.
bool litauen(std::string_view nr) {
  static constexpr int kGewichte[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
  // The window of weights is one shorter than the number and starts at index 0 or 2. Twelve digits
  // need 11 weights, which from index 2 use the table to its end.
  const auto rest = [nr](std::size_t ab) {
    return gewichteteSumme(nr, std::span(kGewichte).subspan(ab, nr.size() - 1)) % 11;
  };
  // The first remainder is not reduced, so a 10 there matches no digit.
  return rest(0) == letzteZiffer(nr) || rest(2) % 10 == letzteZiffer(nr);
}

bool luxemburg(std::string_view nr) { return zahl(nr.substr(0, 6)) % 89 == zahl(nr.substr(6)); }

bool malta(std::string_view nr) {
  return zahl(nr.substr(0, 6)) > 100'000 && 37 - gewichteteSumme(nr, {3, 4, 6, 7, 8, 9}) % 37 == zahl(nr.substr(6));
}

bool niederlandeAlt(std::string_view nr) { return summeNeunBisZwei(nr) % 11 == ziffer(nr, 8); }

bool niederlandeNeu(std::string_view nr) { return stimmtIso7064Mod97("NL", nr); }

bool polen(std::string_view nr) { return gewichteteSumme(nr, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11 == letzteZiffer(nr); }

bool portugal(std::string_view nr) { return ergaenzung(summeNeunBisZwei(nr), 11) % 10 == letzteZiffer(nr); }

/// A short number counts as if it had leading zeros.
bool rumaenien(std::string_view nr) {
  static constexpr int kGewichte[] = {7, 5, 3, 2, 1, 7, 5, 3, 2};
  // Five digits use the last four weights, 7, 5, 3 and 2; ten digits use all nine.
  return gewichteteSumme(nr, std::span(kGewichte).last(nr.size() - 1)) * 10 % 11 % 10 == letzteZiffer(nr);
}

bool schweden(std::string_view nr) { return stimmtLuhn(nr.substr(0, 10)); }

bool slowakei(std::string_view nr) { return zahl(nr) % 11 == 0; }

bool slowenien(std::string_view nr) {
  const std::int64_t rest = summeAchtBisZwei(nr) % 11;
  // A remainder of 0 makes the number invalid, while a remainder of 1 gives 10 and so demands the
  // digit 0.
  return rest != 0 && (11 - rest) % 10 == letzteZiffer(nr);
}

bool spanienFirmaMitZiffer(std::string_view nr) { return stimmtLuhn(nr.substr(1)); }

bool spanienFirmaMitBuchstabe(std::string_view nr) {
  constexpr std::string_view kPruefbuchstaben = "JABCDEFGHI";
  return kPruefbuchstaben[ergaenzung(luhnSumme(nr.substr(1, 7)), 10)] == nr.back();
}

/// A leading Y stands for 1, a Z for 2, and any other letter for 0.
bool spanienPerson(std::string_view nr) {
  constexpr std::string_view kPruefbuchstaben = "TRWAGMYFPDXBNJZSQVHLCKE";
  // X becomes 0, and K to M would fall below it, which max prevents. Seven zeros after a Y leave
  // 10,000,000 % 23 = 14, the letter Z.
  const std::int64_t erste = isDigit(nr[0]) ? ziffer(nr, 0) : std::max(nr[0] - 'X', 0);
  return kPruefbuchstaben[(erste * 10'000'000 + zahl(nr.substr(1, 7))) % 23] == nr.back();
}

bool tschechienFirma(std::string_view nr) { return (11 - summeAchtBisZwei(nr) % 11) % 10 == letzteZiffer(nr); }

bool tschechienSonderfall(std::string_view nr) {
  return (summeAchtBisZwei(nr.substr(1)) % 11 + 8) % 10 == letzteZiffer(nr);
}

/// Birth numbers have nine digits up to 1953. From 1954 on a tenth makes them divisible by 11, so ten digits with an
/// earlier year belong to this century, and must not lie in the future. Women have 50 added to the month.
bool tschechienPerson(std::string_view nr) {
  const std::int64_t jahr = zahl(nr.substr(0, 2));
  const std::int64_t monat = zahl(nr.substr(2, 2));
  if (!istGeburtstag(nr, monat % 50)) return false;

  const bool bis53 = jahr <= 53;
  if (nr.size() == 9) return bis53;
  // The answer for ten digits depends on the current year in Germany: in a year ending in 30, the
  // years 31 to 53 are refused.
  return zahl(nr) % 11 == 0 && (!bis53 || jahr <= aktuellesJahrInDeutschland() % 100);
}

bool ungarn(std::string_view nr) { return gewichteteSumme(nr, {9, 7, 3, 1, 9, 7, 3, 1}) % 10 == 0; }

bool zypern(std::string_view nr) {
  constexpr int kErsatzwerte[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
  std::int64_t summe = 0;
  // The first digit of each pair is replaced by its table value, the second counts as it is.
  // "10000000" sums to 0 + 1 + 1 + 1 = 3 and demands D.
  for (std::size_t i = 0; i < 8; i += 2) summe += kErsatzwerte[ziffer(nr, i)] + ziffer(nr, i + 1);
  return 'A' + summe % 26 == nr.back();
}

/// Government departments and health authorities.
constexpr std::string_view kBritischeBehoerde = "GD[0-4][0-9]{2}|HA[5-9][0-9]{2}";
/// Three further digits name a branch.
constexpr std::string_view kBritischeFirma = "(?!0{9})[0-9]{9}((?!000)[0-9]{3})?";

// Rows must be sorted by country code, or the binary search would miss some; the assertion below
// enforces this. Their order within a country does not change the answer, as any row may accept.
constexpr UstIdNrArt kArten[] = {
    {"AT", "U[0-9]{8}", austria},
    {"BE", "[01][0-9]{9}", belgien},
    {"BG", "[0-9]{9}", bulgarienFirma},
    {"BG", "[0-9]{10}", bulgarienPerson},
    {"BG", "[0-9]{10}", bulgarienAuslaender},
    {"BG", "[0-9]{10}", bulgarienSonstige},
    {"CY", "(?!12)[0-9]{8}[A-Z]", zypern},
    {"CZ", "[0-8][0-9]{7}", tschechienFirma},
    {"CZ", "6[0-9]{8}", tschechienSonderfall},
    {"CZ", "[0-9]{9,10}", tschechienPerson},
    {"DE", "[1-9][0-9]{8}", stimmtIso7064Mod11},
    {"DK", "[1-9][0-9]{7}", daenemark},
    {"EE", "10[0-9]{7}", estland},
    {"EL", "[0-9]{9}", griechenland},
    {"ES", "[A-HJUV][0-9]{8}", spanienFirmaMitZiffer},
    {"ES", "[A-HNP-SW][0-9]{7}[A-Z]", spanienFirmaMitBuchstabe},
    {"ES", "[0-9K-MX-Z][0-9]{7}[A-Z]", spanienPerson},
    {"FI", "[0-9]{8}", finnland},
    {"FR", "[0-9A-HJ-NP-Z]{2}[0-9]{9}", frankreich},
    {"GB", kBritischeBehoerde},
    {"GB", kBritischeFirma, britannien},
    {"HR", "[0-9]{11}", stimmtIso7064Mod11},
    {"HU", "[0-9]{8}", ungarn},
    {"IE", "[0-9]{7}[A-W][A-I]?", irland},
    {"IE", "[0-9][A-Z][0-9]{5}[A-W]", irlandAlt},
    {"IT", "[0-9]{11}", italien},
    {"LT", "([0-9]{7}|[0-9]{10})1[0-9]", litauen},
    {"LU", "[0-9]{8}", luxemburg},
    {"LV", "[0-9]{11}", lettlandFirma},
    {"LV", "[0-9]{11}", lettlandPerson},
    {"MT", "[0-9]{8}", malta},
    {"NL", "[0-9]{9}B(?!00)[0-9]{2}", niederlandeAlt},
    {"NL", "[0-9A-Z+*]{10}(?!00|01|99)[0-9]{2}", niederlandeNeu},
    {"PL", "[0-9]{10}", polen},
    {"PT", "[0-9]{9}", portugal},
    {"RO", "[0-9]{5,10}", rumaenien},
    {"SE", "[0-9]{10}01", schweden},
    {"SI", "[1-9][0-9]{7}", slowenien},
    {"SK", "[1-9][0-9][2-47-9][0-9]{7}", slowakei},
    {"XI", kBritischeBehoerde},
    {"XI", kBritischeFirma, britannien},
};
static_assert(std::ranges::is_sorted(kArten, {}, &UstIdNrArt::countryCode));

}  // namespace

bool UstIdNrValidator::isValid(std::string_view nummer) const {
  return std::ranges::any_of(arten_, [nummer](const UstIdNrArt& art) {
    return getCachedPattern(art.form).matches(nummer) && (art.pruefung == nullptr || art.pruefung(nummer));
  });
}

std::optional<UstIdNrValidator> UstIdNrValidatorRegistry::getValidator(std::string_view countryCode) {
  const UstIdNrArt* von = std::ranges::lower_bound(kArten, countryCode, {}, &UstIdNrArt::countryCode);
  const UstIdNrArt* bis = std::ranges::upper_bound(kArten, countryCode, {}, &UstIdNrArt::countryCode);
  if (von == bis) return std::nullopt;
  // The rows have static storage, so the validator may outlive this call.
  return UstIdNrValidator({von, bis});
}

}  // namespace torvelrules_46_0
