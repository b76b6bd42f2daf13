/*
 * Answers questions about German tax numbers from constant tables: layout, check-digit procedure
 * and state. stateOf() finds the row whose range holds the two-digit prefix, and the methods copy
 * what they need from it. An unknown prefix leads to kNoState, so callers get defaults instead of
 * an error and can tell the case by the empty state code. Berlin alone needs more than the prefix,
 * as its factors depend on office and district.
 */
#include "host/services/TaxNumberService.h"

#include <algorithm>
#include <array>
#include <span>

namespace quelt::host {
namespace {

struct Range {
  std::int32_t first;
  std::int32_t last;

  constexpr bool contains(std::int32_t value) const { return value >= first && value <= last; }
};

/// The entry form: `lead`, office, `afterOffice`, district, `afterDistrict`, and the rest of the number.
struct Layout {
  // Text before the office, such as the 0 of HE, where office 2613 is written 013.
  std::string_view lead;
  // Counted from the end of the four-digit office: 2 turns 9198 into 98, and 3 into 198.
  std::int32_t officeDigits = 2;
  std::string_view afterOffice = "/";
  std::int32_t districtDigits = 3;
  std::string_view afterDistrict = "/";
};

/// District and third group together.
constexpr std::int32_t kSerialDigits = 7;

constexpr Layout kShortOffice{};
constexpr Layout kLongOffice{.officeDigits = 3};

/// One number for each of the twelve digits before the check digit.
using PerDigit = std::array<std::int32_t, 12>;

struct Procedure {
  std::string_view name;
  // The fifth entry is 0 in each table, at the place of the fixed zero after the office.
  PerDigit factors{};
  // Points into a constant table, or is empty for a procedure without summands.
  std::span<const std::int32_t> summands;
};

constexpr std::string_view kElfer = "11er-Verfahren";
// Each one above 0 is the exponent of the power of two at the same place in kZweier: 9 goes with
// 512, and 1 with 2.
constexpr PerDigit kZweierSummands = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};

constexpr Procedure kElferStandard{kElfer, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Procedure kElferHanse{kElfer, {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Procedure kElferA{kElfer, {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}};
constexpr Procedure kElferB{kElfer, {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}};
constexpr Procedure kElferNrw{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}};
constexpr Procedure kElferModified{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}};
constexpr Procedure kZweier{"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, kZweierSummands};

struct State {
  std::string_view code;
  Range prefixes;
  Layout layout;
  Procedure procedure;
};

// The ranges must not overlap, as the first match wins. Prefix 51 lies in 50 to 59 and gives NW.
constexpr State kStates[] = {
    {"BW", {28, 28}, {.afterOffice = ""}, kZweier},
    {"BY", {90, 99}, kLongOffice, kElferStandard},
    {"BE", {11, 11}, kShortOffice, kElferB},  // but see usesElferA()
    {"BB", {30, 30}, kLongOffice, kElferStandard},
    {"HB", {24, 24}, {.afterOffice = " ", .afterDistrict = " "}, kElferHanse},
    {"HH", {22, 22}, kShortOffice, kElferHanse},
    {"HE", {26, 26}, {.lead = "0", .afterOffice = " ", .afterDistrict = " "}, kZweier},
    {"MV", {40, 40}, kLongOffice, kElferStandard},
    {"NI", {23, 23}, kShortOffice, kElferB},
    {"NW", {50, 59}, {.officeDigits = 3, .districtDigits = 4}, kElferNrw},
    {"RP", {27, 27}, kShortOffice, kElferModified},
    {"SL", {10, 10}, kLongOffice, kElferStandard},
    {"SN", {32, 32}, kLongOffice, kElferStandard},
    {"ST", {31, 31}, kLongOffice, kElferStandard},
    {"SH", {21, 21}, kShortOffice, kZweier},
    {"TH", {41, 41}, kLongOffice, kElferStandard},
};

// Stands for an unknown prefix; its empty code is what isValidTaxOffice() and formatStNr() test
// for.
constexpr State kNoState{};

const State& stateOf(std::int32_t prefix) {
  const auto* found =
      std::ranges::find_if(kStates, [&](const State& state) { return state.prefixes.contains(prefix); });
  return found != std::end(kStates) ? *found : kNoState;
}

/// Some offices of Berlin use the other factors, in all of their districts or outside certain ones.
bool usesElferA(std::int32_t taxOffice, std::int32_t district) {
  const auto within = [&](std::int32_t first, std::int32_t last) { return Range{first, last}.contains(district); };
  const auto among = [&](std::initializer_list<std::int32_t> offices) {
    return std::ranges::find(offices, taxOffice) != offices.end();
  };
  // District 200 gets kElferA here, while 201 to 693 keep kElferB.
  if (among({1113, 1114, 1117, 1120, 1121, 1123, 1124, 1125})) return !within(201, 693);
  if (among({1116})) return !(within(1, 29) || within(201, 693) || within(875, 899));
  // District 640 gets kElferA, but 639 and 680 do not.
  if (among({1119})) return !(within(201, 639) || district == 680 || district == 684);
  // These offices use kElferA in every district; an office in none of the lists keeps kElferB.
  return among({1127, 1129, 1130});
}

}  // namespace

iface::TaxNumberLayout TaxNumberService::getLayout(std::int32_t prefix) const {
  const Layout& layout = stateOf(prefix).layout;
  // District and third group share seven digits: NW splits them into 4 and 3, the other states
  // into 3 and 4.
  return {.districtDigits = layout.districtDigits,
          .officeDigits = layout.officeDigits,
          .thirdGroupDigits = kSerialDigits - layout.districtDigits,
          .texts = {std::string(layout.lead), std::string(layout.afterOffice), std::string(layout.afterDistrict), ""}};
}

iface::CheckDigitProcedure TaxNumberService::getCheckDigitProcedure(std::int32_t prefix, std::int32_t taxOffice,
                                                                    std::int32_t district) const {
  const State& state = stateOf(prefix);
  // The state is tested first, so the office lists count for Berlin only.
  const Procedure& procedure = state.code == "BE" && usesElferA(taxOffice, district) ? kElferA : state.procedure;
  return {.name = std::string(procedure.name),
          .factors = {procedure.factors.begin(), procedure.factors.end()},
          .summands = {procedure.summands.begin(), procedure.summands.end()}};
}

std::vector<std::pair<std::string, std::string>> TaxNumberService::getExcludedPatterns(std::int32_t /*prefix*/) const {
  return {};
}

std::string TaxNumberService::getState(std::int32_t prefix) const { return std::string(stateOf(prefix).code); }

bool TaxNumberService::isValidStateCode(std::string_view code) const {
  return std::ranges::find(kStates, code, &State::code) != std::end(kStates);
}

// Only the prefix is tested: 9198 / 100 is 91, which belongs to BY, and 9100 passes just as well.
bool TaxNumberService::isValidTaxOffice(std::int32_t taxOffice) const {
  // Every prefix has two digits, so a number that has one has four.
  return !stateOf(taxOffice / 100).code.empty();
}

// Uses no list of its own, so an office counts as known when its prefix does.
bool TaxNumberService::isKnownValuationOffice(std::int32_t taxOffice) const { return isValidTaxOffice(taxOffice); }

}  // namespace quelt::host
