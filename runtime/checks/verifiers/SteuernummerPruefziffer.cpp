/*
 * Recomputes the check digit of a tax number from its first twelve digits and compares it with the
 * last. The definitions supply the procedure's name, the factors and, for one procedure, the
 * summands; the name selects the arithmetic. Digits are read without a bounds test, so the caller
 * must pass 13 of them.
 */
#include "runtime/checks/verifiers/SteuernummerPruefziffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

#include "runtime/checks/verifiers/Ziffern.h"

namespace torvelrules_46_0 {
namespace {

constexpr std::size_t kAnzahlFaktoren = kSteuernummerLaenge - 1;

// Factors and summands are the caller's and may be any `int`.
using Wide = std::int64_t;

// Guards the `%` steps of the "2er-Verfahren": in C++ a negative operand can leave a negative
// remainder, which is no digit.
Wide nichtNegativ(Wide n) {
  if (n < 0) throw std::domain_error("Parameter ist negativ.");
  return n;
}

/// The digit sum, repeated until one digit remains.
Wide einstelligeQuersumme(Wide n) { return n == 0 ? 0 : 1 + (n - 1) % 9; }

Wide modifiziertesElferVerfahren(std::string_view ziffern, std::span<const int> faktoren) {
  Wide summe = 0;
  for (std::size_t i = 0; i < faktoren.size(); ++i) {
    const Wide produkt = ziffer(ziffern, i) * faktoren[i];
    // A product of 16 counts as 6 + 1 = 7. The added 1 does not depend on the tens digit, so 27
    // counts as 8, not as 9.
    summe += produkt < 10 ? produkt : produkt % 10 + 1;
  }
  return ergaenzung(summe, 10);
}

std::optional<Wide> zweierVerfahren(std::string_view ziffern, std::span<const int> faktoren,
                                    std::span<const int> summanden) {
  // Each summand is paired with the factor at its index, so a longer list would read past the
  // factors.
  if (summanden.size() > faktoren.size()) return std::nullopt;
  Wide summe = 0;
  for (std::size_t i = 0; i < summanden.size(); ++i) {
    // Digit 7 with summand 9 and factor 8: 16 becomes 6, 6 * 8 is 48, and 48 counts as 3.
    const Wide verschoben = nichtNegativ(ziffer(ziffern, i) + summanden[i]) % 10;
    summe += einstelligeQuersumme(nichtNegativ(verschoben * faktoren[i]));
  }
  return ergaenzung(summe, 10);
}

/// The procedures that work modulo 11 may answer 10, which no digit meets.
std::optional<Wide> berechnePruefziffer(std::string_view ziffern, const IPruefziffernverfahrenDefinition& verfahren) {
  const std::vector<int>& faktoren = verfahren.getListeA();
  if (faktoren.size() != kAnzahlFaktoren) {
    throw std::runtime_error(
        "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
  }

  const std::string_view name = verfahren.getName();
  if (name == "11er-Verfahren") return ergaenzung(gewichteteSumme(ziffern, faktoren), 11);
  // Takes the remainder itself, not its complement: a sum of 25 gives 3 here, but 8 in the
  // "11er-Verfahren".
  if (name == "11er-Verfahren-NRW") return gewichteteSumme(ziffern, faktoren) % 11;
  if (name == "modifiziertes 11er-Verfahren") return modifiziertesElferVerfahren(ziffern, faktoren);
  if (name == "2er-Verfahren") return zweierVerfahren(ziffern, faktoren, verfahren.getListeB());
  return std::nullopt;
}

}  // namespace

bool stimmtPruefziffer(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& verfahren) {
  // An empty optional equals no digit, so an unknown procedure gives false.
  return berechnePruefziffer(steuernummer, verfahren) == ziffer(steuernummer, kAnzahlFaktoren);
}

}  // namespace torvelrules_46_0
