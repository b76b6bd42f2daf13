/*
 * Keeps one row of rules per state and finds it by number or by abbreviation; both lookups share
 * one linear search. The returned pointers and references lead into that constant table, so nobody
 * has to own or free them. Layouts are written in a small notation of their own, which is
 * translated character by character into a regular expression and then compiled through the
 * pattern cache.
 */
#include "runtime/checks/verifiers/ewaz/EWAzLaender.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

using enum EWAzVerfahren;

// A digit in a layout must appear literally at its place, so the second alternative takes only
// numbers with a 9 there. Each alternative repeats "@BB" because '|' splits the whole expression.
constexpr std::string_view kLayoutBayern = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view kLayoutSteuernummer = "ZZ-ZZZ-ZZZZZ@BB";
constexpr std::string_view kLayoutNordrheinWestfalen = "ZZZ-ZZZ-Z-ZZZZZ-Z@BB";
constexpr std::string_view kLayoutBadenWuerttemberg =
    "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view kLayoutHessen = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view kLayoutNiedersachsen = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";

// The digits of each layout plus the office digits it omits must equal the length column. Bavaria
// shows 17 and omits 4 - 3 = 1, which makes 18; Berlin shows 10 and omits 2, which makes 12.
constexpr EWAzLand kLaender[] = {
    // abbreviation, number, office digits, fifth digit, length, procedure, layout
    {"BW", 28, 2, 4, 18, kLuhn, kLayoutBadenWuerttemberg},
    {"BY", 9, 3, 4, 18, kGewichteZweiBisSieben, kLayoutBayern},
    {"BE", 11, 2, 0, 12, kSteuernummer, kLayoutSteuernummer},
    {"BB", 30, 3, 4, 18, kGewichteZweiBisSieben, kLayoutBayern},
    {"HB", 24, 2, 0, 12, kSteuernummer, kLayoutSteuernummer},
    {"HH", 22, 2, 0, 12, kSteuernummer, kLayoutSteuernummer},
    {"HE", 26, 2, 4, 18, kLuhn, kLayoutHessen},
    {"MV", 40, 3, 4, 18, kGewichteZweiBisSieben, kLayoutBayern},
    {"NI", 23, 2, 4, 18, kGewichteEinsDreiSieben, kLayoutNiedersachsen},
    {"NW", 5, 3, 5, 14, kNordrheinWestfalen, kLayoutNordrheinWestfalen},
    {"RP", 27, 3, 4, 18, kGewichteZweiBisSieben, kLayoutBayern},
    {"SL", 10, 3, 4, 18, kGewichteZweiBisSieben, kLayoutBayern},
    {"SN", 32, 3, 4, 18, kGewichteZweiBisSieben, kLayoutBayern},
    {"ST", 31, 3, 4, 18, kGewichteZweiBisSieben, kLayoutBayern},
    {"SH", 21, 2, 0, 12, kSteuernummer, kLayoutSteuernummer},
    {"TH", 41, 3, 4, 18, kGewichteZweiBisSieben, kLayoutBayern},
};

template <typename Schluessel>
const EWAzLand* findLand(Schluessel EWAzLand::*spalte, Schluessel wert) {
  const EWAzLand* land = std::ranges::find(kLaender, wert, spalte);
  return land == std::end(kLaender) ? nullptr : land;
}

std::string uebersetze(char zeichen) {
  if (zeichen == 'Z') return R"(\d)";
  if (zeichen == 'B') return "[A-Z]";
  // The hyphen stands last in the brackets, where it means itself and not a range.
  if (zeichen == '-') return R"([ \/\.-]{0,1})";
  if (isDigit(zeichen) || zeichen == '@' || zeichen == '|') return {zeichen};
  throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + zeichen + "'");
}

}  // namespace

const Pattern& kompiliereLayout(std::string_view layout) {
  std::string ausdruck;
  for (const char zeichen : layout) ausdruck += uebersetze(zeichen);
  return getCachedPattern(ausdruck);
}

const EWAzLand* findEWAzLand(int nummer) { return findLand(&EWAzLand::nummer, nummer); }

const EWAzLand* findEWAzLand(std::string_view kuerzel) { return findLand(&EWAzLand::kuerzel, kuerzel); }

const EWAzLand& getEWAzLand(int nummer) {
  const EWAzLand* land = findEWAzLand(nummer);
  if (land == nullptr) throw std::out_of_range("Unbekannte Bundeslandnummer " + std::to_string(nummer));
  return *land;
}

}  // namespace torvelrules_46_0
