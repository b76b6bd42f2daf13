/*
 * Checks German tax numbers and converts them between the internal form and the entry form of a
 * state. The first two digits select the state's layout, whose group lengths and separator texts
 * drive both conversions as well as the position of the district. `verify` and
 * `pruefeSteuernummer` differ in how they test shape and tax office, then share `pruefeNachLand`
 * for district, excluded patterns and check digit. `convertToDisplay` verifies first;
 * `convertToInternal` tests only the entry form and leaves the rest to a later `verify`.
 */
#include "runtime/checks/verifiers/SteuernummerVerifier.h"

#include <optional>
#include <stdexcept>

#include "runtime/base/text/Strings.h"
#include "runtime/checks/verifiers/SteuernummerPruefziffer.h"

namespace torvelrules_46_0 {
namespace {

using enum FeldtypFehlerId;

constexpr int kKeinFinanzamt = -1;
constexpr char kPrefixTrenner = '@';

bool hatDreizehnZiffern(std::string_view wert) { return wert.size() == kSteuernummerLaenge && isDigits(wert); }

// The pattern text comes from the definitions, so the error is thrown anew with the text that
// caused it.
const Pattern& negativmuster(const std::string& text) {
  try {
    return getCachedPattern(text);
  } catch (const std::runtime_error&) {
    throw std::runtime_error("Das Negativmuster \"" + text + "\" hat eine ungueltige Syntax.");
  }
}

/// What the state says of 13 digits whose tax office exists.
FeldtypFehlerId pruefeNachLand(std::string_view wert, int finanzamt, IDefdatenSteuernummer& defdaten) {
  // Cuts at fixed positions, so callers must have tested for 13 digits. With a district length of
  // 3, "1234056789012" has prefix 12 and district 567.
  const int prefix = toInt(wert.substr(0, kPrefixLaenge));
  const int bezirk = toInt(wert.substr(kBezirkPosition, defdaten.getFormatierung(prefix).getInt1()));
  if (bezirk == 0) return kSteuernummerBezirk;

  // Excluded patterns come before the check digit, so a number that fails both is reported as
  // `kSteuernummerNegativmuster`.
  for (const auto& eintrag : defdaten.getListe(prefix)) {
    if (negativmuster(eintrag.first).matches(wert)) return kSteuernummerNegativmuster;
  }
  const IPruefziffernverfahrenDefinition& verfahren = defdaten.getPruefziffernverfahren(prefix, finanzamt, bezirk);
  return stimmtPruefziffer(wert, verfahren) ? kGueltig : kSteuernummerPruefziffer;
}

// The conversions take the layout from the definitions, so unlike `verify` they cannot do without
// them.
void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
  if (defdaten == nullptr) {
    throw std::runtime_error(
        "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
        "(IMetafeld::convert)");
  }
}

Konvertierung ungueltigeEingabe(std::string_view wert) {
  return {std::string(wert), "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."};
}

}  // namespace

FeldtypFehlerId SteuernummerVerifier::verify(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  // The length is tested first, so the index of the zero exists.
  if (!hatDreizehnZiffern(wert) || wert[kFinanzamtLaenge] != '0') return kSteuernummerForm;
  if (defdaten == nullptr) return kGueltig;

  const int finanzamt = toInt(wert.substr(0, kFinanzamtLaenge));
  if (!defdaten->isFinanzamtsnummerGueltig(finanzamt)) return kSteuernummerFinanzamt;
  return pruefeNachLand(wert, finanzamt, *defdaten);
}

FeldtypFehlerId SteuernummerVerifier::pruefeSteuernummer(std::string_view wert, IDefdatenSteuernummer* defdaten,
                                                         const Pattern& muster, bool finanzamtGueltig) const {
  if (defdaten == nullptr) return kGueltig;
  Matcher matcher(muster, wert);
  if (!matcher.matches()) return kSteuernummerForm;
  // `muster` may accept other lengths than 13 digits, but `pruefeNachLand` cannot work with them.
  // Such a value gets the same id as an invalid tax office.
  if (!finanzamtGueltig || !hatDreizehnZiffern(wert)) return kSteuernummerFinanzamt;

  // The groups are joined as text before they become a number: "28" and "15" give 2815. When both
  // are empty, `kKeinFinanzamt` goes to the lookup of the procedure instead.
  const std::string finanzamt = std::string(matcher.group(1)).append(matcher.group(2));
  return pruefeNachLand(wert, finanzamt.empty() ? kKeinFinanzamt : toInt(finanzamt), *defdaten);
}

// With group lengths 2, 3 and 4 and a slash as second and third text, the pattern is
// "([0-9]{2})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2})". The texts go in as they stand, so they
// are read as pattern syntax.
const Pattern& SteuernummerVerifier::getEingabeMuster(const IFormatierung& formatierung) const {
  const auto gruppe = [](int ziffern) { return "([0-9]{" + std::to_string(ziffern) + "})"; };
  return getCachedPattern(formatierung.getText1() + gruppe(formatierung.getInt2()) +  //
                          formatierung.getText2() + gruppe(formatierung.getInt1()) +  //
                          formatierung.getText3() + gruppe(formatierung.getInt4()) +  //
                          formatierung.getText4() + gruppe(1) + kPrefixTrenner + gruppe(kPrefixLaenge));
}

// In that layout "15/081/50815@28" becomes "2815008150815": "28" from the prefix, "15" from the
// entry, the fixed zero, then district, third part and check digit. A missing '@' throws, whereas
// a malformed entry comes back unchanged with a message.
Konvertierung SteuernummerVerifier::convertToInternal(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  requireDefdaten(defdaten);
  const std::size_t trenner = wert.find(kPrefixTrenner);
  if (trenner == std::string_view::npos) {
    throw std::runtime_error("Der uebergebene String \"" + std::string(wert) +
                             "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                             "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
  }
  const std::string_view prefixText = wert.substr(trenner + 1);
  const std::optional<int> prefix = tryParseInt(prefixText);
  if (!prefix) return ungueltigeEingabe(wert);

  const IFormatierung& formatierung = defdaten->getFormatierung(*prefix);
  Matcher matcher(getEingabeMuster(formatierung), wert);
  if (!matcher.matches()) return ungueltigeEingabe(wert);

  // The entry form shows only the last digits of the tax office; the prefix supplies the others.
  std::string intern = std::to_string(*prefix).substr(0, kFinanzamtLaenge - formatierung.getInt2());
  intern.append(matcher.group(1));
  // With three office digits in the entry, prefix and entry overlap. Prefix "28" gives "2", and
  // "815" completes it to "2815"; "915" would give "2915", which contradicts the prefix and is
  // refused.
  if (intern.size() < kPrefixLaenge || intern.compare(0, kPrefixLaenge, prefixText) != 0) {
    return ungueltigeEingabe(wert);
  }
  return {intern.append("0").append(matcher.group(2)).append(matcher.group(3)).append(matcher.group(4))};
}

Konvertierung SteuernummerVerifier::convertToDisplay(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
  requireDefdaten(defdaten);
  // Only a verified number has the 13 digits that the cuts below rely on.
  if (verify(wert, defdaten) != kGueltig) return {std::string(wert), "Konvertiere nur gültige Steuernummmern."};

  const std::string_view prefix = wert.substr(0, kPrefixLaenge);
  const IFormatierung& formatierung = defdaten->getFormatierung(toInt(prefix));
  const std::size_t amt = formatierung.getInt2();
  const std::size_t bezirk = formatierung.getInt1();
  const std::size_t nummer = formatierung.getInt4();

  std::string eingabe;
  // Takes the last `amt` digits of the tax office; the leading ones return in the prefix after
  // '@'. The zero in front of the district is dropped, as `convertToInternal` puts it back.
  eingabe.append(formatierung.getText1()).append(wert.substr(kFinanzamtLaenge - amt, amt));
  eingabe.append(formatierung.getText2()).append(wert.substr(kBezirkPosition, bezirk));
  eingabe.append(formatierung.getText3()).append(wert.substr(kBezirkPosition + bezirk, nummer));
  // Takes all that is left, which is the check digit alone when district and third part have seven
  // digits together.
  eingabe.append(formatierung.getText4()).append(wert.substr(kBezirkPosition + bezirk + nummer));
  return {eingabe.append(1, kPrefixTrenner).append(prefix)};
}

}  // namespace torvelrules_46_0
