/*
 * Checks a tax identification number for length, digits, repetition, check digit and leading zero,
 * in that order. The order matters, since the later steps index and compute with characters that
 * the earlier ones have shown to be digits.
 */
#include "runtime/checks/verifiers/IdNrVerifier.h"

#include <algorithm>
#include <array>

#include "runtime/base/text/Strings.h"
#include "runtime/checks/verifiers/Ziffern.h"

namespace torvelrules_46_0 {
namespace {

using enum FeldtypFehlerId;

constexpr std::size_t kLaenge = 11;

/// Exactly one digit repeats: it occurs twice, or three times but not in a row.
bool stimmtWiederholung(std::string_view ziffern) {
  std::array<int, 10> anzahl{};
  for (const char zeichen : ziffern) ++anzahl[zeichen - '0'];
  // "1123456789" passes with 1 twice; "1122345678" fails because two digits repeat.
  if (std::ranges::count_if(anzahl, [](int n) { return n > 1; }) != 1) return false;

  const auto haeufigste = std::ranges::max_element(anzahl);
  const char wiederholt = static_cast<char>('0' + (haeufigste - anzahl.begin()));
  // "1112345678" fails for its "111", while "1121345678" passes.
  return *haeufigste <= 3 && !contains(ziffern, std::string(3, wiederholt));
}

}  // namespace

FeldtypFehlerId IdNrVerifier::verify(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.size() != kLaenge) return kIdNrLaenge;
  if (!isDigits(wert)) return kIdNrZeichen;
  // The check digit is left out, so it may repeat any of the others.
  if (!stimmtWiederholung(wert.substr(0, kLaenge - 1))) return kIdNrZiffernwiederholung;
  if (!stimmtIso7064Mod11(wert)) return kIdNrPruefziffer;
  return wert.starts_with('0') ? kIdNrTestnummer : kGueltig;
}

}  // namespace torvelrules_46_0
