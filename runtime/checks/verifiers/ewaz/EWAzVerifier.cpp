/*
 * Checks unit-value file numbers and converts them between the internal and the entry form. The
 * leading digits select the state's row, which then supplies the length, the fifth digit, the
 * check-digit procedure and the layout. Checking goes from the shape to the tax office, then the
 * fifth digit, then the check digit, and stops at the first finding. Conversion to the entry form
 * checks the number first; conversion to the internal form tests only the state and the layout, so
 * its result still needs verify.
 */
#include "runtime/checks/verifiers/ewaz/EWAzVerifier.h"

#include <stdexcept>

#include "runtime/base/text/Strings.h"
#include "runtime/checks/catalogue/UtilFehlerLookup.h"
#include "runtime/checks/verifiers/SteuernummerVerifier.h"
#include "runtime/checks/verifiers/Ziffern.h"
#include "runtime/checks/verifiers/ewaz/EWAzFinanzaemter.h"
#include "runtime/checks/verifiers/ewaz/EWAzLaender.h"

namespace torvelrules_46_0 {
namespace {

using enum FeldtypFehlerId;

constexpr int kNordrheinWestfalen = 5;
constexpr int kBayern = 9;
constexpr int kSchleswigHolstein = 21;

constexpr std::size_t kKennzifferPosition = kFinanzamtLaenge;
constexpr std::string_view kKennziffern = "045";
constexpr char kKuerzelTrenner = '@';

// Schleswig-Holstein limits the district, and North Rhine-Westphalia the digit after it.
constexpr std::size_t kBezirkLaenge = 3;
constexpr int kLetzterBezirkSchleswigHolstein = 898;
constexpr std::string_view kNachBezirkNordrheinWestfalen = "13";

void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
  if (defdaten == nullptr) throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
}

/// Two states have so many tax offices that the first digit alone tells them.
int landesnummer(std::string_view ziffern) {
  // No other state's number begins with 5 or 9. "9102" gives 9, whereas "2801" gives 28.
  const int erste = toInt(ziffern.substr(0, 1));
  return erste == kNordrheinWestfalen || erste == kBayern ? erste : toInt(ziffern.substr(0, kPrefixLaenge));
}

bool hatLandesform(std::string_view ziffern, const EWAzLand& land) {
  // The length comes first because the index behind it needs at least five digits. A fifth digit
  // that no state uses is a fault of form; one that belongs to another state passes here, and
  // verify reports it as kAktenzeichenArt.
  if (std::ssize(ziffern) != land.ewazLaenge + 1 || !contains(kKennziffern, ziffern[kKennzifferPosition])) return false;
  if (land.nummer == kSchleswigHolstein) {
    const int bezirk = toInt(ziffern.substr(kBezirkPosition, kBezirkLaenge));
    return bezirk >= 1 && bezirk <= kLetzterBezirkSchleswigHolstein;
  }
  return land.nummer != kNordrheinWestfalen ||
         contains(kNachBezirkNordrheinWestfalen, ziffern[kBezirkPosition + kBezirkLaenge]);
}

bool kenntFinanzamt(std::string_view ziffern, IDefdatenSteuernummer& defdaten) {
  const int finanzamt = toInt(ziffern.substr(0, kFinanzamtLaenge));
  // The set is looked up by the first two digits, not by landesnummer, since Bavaria's offices lie
  // under 91 and 92. An office missing from the list is still accepted if the definitions know it.
  return getFinanzamtSet(toInt(ziffern.substr(0, kPrefixLaenge))).contains(finanzamt) ||
         defdaten.isFinanzamtBekannt(finanzamt);
}

bool istSteuernummer(std::string_view ziffern, IDefdatenSteuernummer& defdaten) {
  // The pattern demands the 0 in fifth place, so the number is passed whole. kenntFinanzamt has
  // already judged the office by the time this runs.
  static const Pattern kForm("([0-9]{2})([0-9]{2})0[0-9]{8}");
  return SteuernummerVerifier::getInstance().pruefeSteuernummer(ziffern, &defdaten, kForm, /*finanzamtGueltig=*/true) ==
         kGueltig;
}

/// The weighted procedures take the remainder itself as the check digit, not its complement.
bool bestehtVerfahren(std::string_view ziffern, EWAzVerfahren verfahren, IDefdatenSteuernummer& defdaten) {
  const std::string prueftext = std::string(ziffern).erase(kKennzifferPosition, 1);
  // The last digit gets no weight, being the check digit: 17 weights serve 18 digits, and 13 serve
  // 14. The zeros in front cover the office digits that the entry form omits.
  const auto restIstPruefziffer = [&prueftext](std::initializer_list<int> gewichte) {
    return gewichteteSumme(prueftext, gewichte) % 10 == letzteZiffer(prueftext);
  };
  switch (verfahren) {
    case EWAzVerfahren::kGewichteZweiBisSieben:
      return restIstPruefziffer({0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2});
    case EWAzVerfahren::kLuhn:
      return stimmtLuhn(prueftext.substr(kPrefixLaenge));
    case EWAzVerfahren::kGewichteEinsDreiSieben:
      return restIstPruefziffer({0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7});
    case EWAzVerfahren::kSteuernummer:
      return istSteuernummer(ziffern, defdaten);
    case EWAzVerfahren::kNordrheinWestfalen:
      return restIstPruefziffer({0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8});
  }
  throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                           std::to_string(static_cast<int>(verfahren)) + "\" unterstützt.");
}

Konvertierung ungueltigeEingabe(std::string_view wert) {
  return {std::string(wert), "Sie haben ein ungültiges Aktenzeichen angegeben."};
}

}  // namespace

FeldtypFehlerId EWAzVerifier::verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  requireDefdaten(defdaten);
  const EWAzLand* land = isDigits(wert) ? findEWAzLand(landesnummer(wert)) : nullptr;
  if (land == nullptr || !hatLandesform(wert, *land)) return kAktenzeichenForm;
  if (!kenntFinanzamt(wert, *defdaten)) return kAktenzeichenFinanzamt;
  if (ziffer(wert, kKennzifferPosition) != land->ewazKennziffer) return kAktenzeichenArt;
  return bestehtVerfahren(wert, land->ewazPruefziffernverfahren, *defdaten) ? kGueltig : kAktenzeichenPruefziffer;
}

Konvertierung EWAzVerifier::convertToInternal(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  requireDefdaten(defdaten);
  const std::size_t trenner = wert.find(kKuerzelTrenner);
  // Without a separator the whole text is taken for the abbreviation, so a bare number ends in the
  // exception below. Empty text, or nothing after the '@', only yields the message.
  const std::string kuerzel(trenner == std::string_view::npos ? wert : wert.substr(trenner + 1));
  if (kuerzel.empty()) return ungueltigeEingabe(wert);

  const EWAzLand* land = defdaten->isKuerzelGueltig(kuerzel) ? findEWAzLand(kuerzel) : nullptr;
  if (land == nullptr) {
    throw std::invalid_argument("Das übergebene Bundeslandkürzel \"" + kuerzel + "\" ist nicht gültig.");
  }
  // Every layout contains '@', so past this point the separator is known to exist.
  if (!land->ewazLaenderMuster().matches(wert)) return ungueltigeEingabe(wert);

  // The entry form shows only the last digits of the tax office; the state's number supplies the others.
  std::string intern = std::to_string(land->nummer).substr(0, kFinanzamtLaenge - land->ewazFinanzamtsnummerStellen);
  // For Bavaria, "9" and an entry beginning "102" make "9102", and the 4 goes in behind it:
  // "91024".
  intern += replaceChars(wert.substr(0, trenner), " /.-", "");
  return {intern.insert(kKennzifferPosition, std::to_string(land->ewazKennziffer))};
}

Konvertierung EWAzVerifier::convertToDisplay(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  if (const FeldtypFehlerId befund = verify(wert, defdaten); befund != kGueltig) {
    return {std::string(wert),
            "Konvertiere nur gültige Aktenzeichen. " + UtilFehlerLookup().getFehlertext(kErrorKey, befund)};
  }

  // verify has succeeded, so the state exists and the positions erased below lie within the text.
  const EWAzLand& land = getEWAzLand(landesnummer(wert));
  std::string eingabe(wert);
  // The fifth digit has to go first, while its position still counts from the original start:
  // "91024" becomes "9102", then "102".
  eingabe.erase(kKennzifferPosition, 1).erase(0, kFinanzamtLaenge - land.ewazFinanzamtsnummerStellen);
  return {eingabe.append(1, kKuerzelTrenner).append(land.kuerzel)};
}

}  // namespace torvelrules_46_0
