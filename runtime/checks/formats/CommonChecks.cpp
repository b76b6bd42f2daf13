/*
 * Holds the length check and the text comparison that formats share; a length error is reported
 * through the catalogue, with the violated limit filled in.
 */
#include "runtime/checks/formats/CommonChecks.h"

#include <string>

#include <boost/algorithm/string/predicate.hpp>

#include "runtime/base/text/Utf8.h"
#include "runtime/checks/catalogue/Reporting.h"

namespace torvelrules_46_0 {

FormalErgebnis pruefeTextlaenge(const FeldwertInfo& info, int minLaenge, int maxLaenge) {
  const int laenge = utf8Length(info.wert);
  if (laenge < minLaenge) {
    return meldeFormalenFehler("stringZuKurz", RuntimeFormalErrorEnum::kStringZuKurz, info,
                               {{kMinLengthPlatzhalter, std::to_string(minLaenge)}});
  }
  // The lower limit needs no such guard, since no length is below 0 or kKeineVorgabe.
  if (maxLaenge > 0 && laenge > maxLaenge) {
    return meldeFormalenFehler("stringZuLang", RuntimeFormalErrorEnum::kStringZuLang, info,
                               {{kMaxLengthPlatzhalter, std::to_string(maxLaenge)}});
  }
  return FormalErgebnis::kGueltig;
}

// Two "less than" tests in opposite directions; when neither holds, as for "Abc" and "aBC", the
// texts count as equal.
int vergleicheTexte(std::string_view a, std::string_view b) {
  if (boost::algorithm::ilexicographical_compare(a, b)) return -1;
  return boost::algorithm::ilexicographical_compare(b, a) ? 1 : 0;
}

}  // namespace torvelrules_46_0
