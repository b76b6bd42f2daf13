/*
 * Catalogue of the errors a number format can report, fixed at compile time. Each entry joins an
 * error key with three pairs of texts, one pair for each kind of number. Choosing a text takes two
 * steps: the kind of number selects the pair, then fuer selects within it by whether the format
 * permits a sign. As the entries are inline constants, each has one address in the whole program,
 * so the checks can hand them around as pointers, with null for no error.
 */
#pragma once

#include <string_view>

#include "runtime/checks/catalogue/FehlerIds.h"

namespace torvelrules_46_0 {

/// One thing that can be wrong with a number: its error key, and its text for each kind of number format.
struct ZahlFehler {
  /// A text for formats that permit no sign, and one for those that do.
  struct Texte {
    // For a text that does not depend on the sign. Because it is explicit, an entry must spell out
    // Texte(...); a lone id in braces does not compile.
    constexpr explicit Texte(RuntimeFormalErrorEnum immer) : Texte(immer, immer) {}
    // Both arguments have the same type, so swapping them compiles and silently exchanges the
    // texts.
    constexpr Texte(RuntimeFormalErrorEnum ohne, RuntimeFormalErrorEnum mit)
        : ohneVorzeichen(ohne), mitVorzeichen(mit) {}

    // For kMitPlus.zahl, false gives kZahlMitVorzeichen and true gives kZahlMitPlus.
    constexpr RuntimeFormalErrorEnum fuer(bool vorzeichenErlaubt) const {
      return vorzeichenErlaubt ? mitVorzeichen : ohneVorzeichen;
    }

    RuntimeFormalErrorEnum ohneVorzeichen;
    RuntimeFormalErrorEnum mitVorzeichen;
  };

  // Only a view, so the key must be text that lasts, such as the literals below.
  std::string_view errorKey;
  // Entries fill these three by position: plain number, amount with cents, amount without cents.
  // Their order must match each initialiser.
  Texte zahl;
  Texte mitCent;
  Texte ohneCent;
};

namespace zahl_fehler {

using enum RuntimeFormalErrorEnum;
using Texte = ZahlFehler::Texte;

// The errors that are explained by describing the required form. For a plain number, `kZahlFormat` and
// `kZahlVorkommastellen` are only the usual texts: the format picks another one if its decimal places call for it.

constexpr ZahlFehler formFehler(std::string_view errorKey) {
  // The errors built here differ only in their key, so a changed text affects them all.
  return {errorKey,
          {kZahlFormat, kZahlFormatMitVorzeichen},
          {kMitCentFormat, kMitCentFormatMitVorzeichen},
          {kOhneCentFormat, kOhneCentFormatMitVorzeichen}};
}
inline constexpr ZahlFehler kUngueltigeZeichen = formFehler("zahlHatUngueltigeZeichen");
inline constexpr ZahlFehler kOhneDezimalTrenner = formFehler("zahlOhneDezimalTrenner");
inline constexpr ZahlFehler kFalscheNachkommastellen = formFehler("zahlFalscheAnzahlNachkommastellen");
// Not built by formFehler, because plain numbers have a text of their own here. Only amounts
// without cents distinguish formats with and without a sign.
inline constexpr ZahlFehler kHatDezimalTrenner{"zahlHatDezimalTrenner",
                                               Texte(kZahlHatDezimalTrenner),
                                               Texte(kMitCentFormat),
                                               {kOhneCentFormat, kOhneCentFormatMitVorzeichen}};
inline constexpr ZahlFehler kZuvieleVorkommastellen{"zahlZuvieleVorkommastellen",
                                                    {kZahlVorkommastellen, kZahlVorkommastellenMitVorzeichen},
                                                    {kMitCentStellen, kMitCentStellenMitVorzeichen},
                                                    {kOhneCentStellen, kOhneCentStellenMitVorzeichen}};

// Signs and zeros.

inline constexpr ZahlFehler kMitPlus{"zahlMitPlus",
                                     {kZahlMitVorzeichen, kZahlMitPlus},
                                     {kMitCentMitVorzeichen, kMitCentMitPlus},
                                     {kOhneCentMitVorzeichen, kOhneCentMitPlus}};
// Shares its ids with the first texts of kMitPlus, so in a format without signs the two errors
// differ only in their key.
inline constexpr ZahlFehler kMitVorzeichen{"zahlMitVorzeichen", Texte(kZahlMitVorzeichen), Texte(kMitCentMitVorzeichen),
                                           Texte(kOhneCentMitVorzeichen)};
inline constexpr ZahlFehler kNullMitVorzeichen{"zahlNullEnthaeltVorzeichen", Texte(kZahlNullMitVorzeichen),
                                               Texte(kMitCentNullMitVorzeichen), Texte(kOhneCentNullMitVorzeichen)};
// The kind of number plays no part here. Where no sign is permitted, refusing zero leaves only
// positive values, which is what the first text says.
inline constexpr ZahlFehler kIstNull{"zahlIstNull",
                                     {kZahlNichtPositiv, kZahlIstNull},
                                     {kZahlNichtPositiv, kZahlIstNull},
                                     {kZahlNichtPositiv, kZahlIstNull}};
inline constexpr ZahlFehler kHatFuehrendeNullen{"zahlHatFuehrendeNullen", Texte(kZahlFuehrendeNullen),
                                                Texte(kMitCentFuehrendeNullen), Texte(kOhneCentFuehrendeNullen)};

// Limits.

inline constexpr ZahlFehler kZuvieleZiffern{"stelligkeitZuLang", Texte(kStelligkeitZuLang), Texte(kStelligkeitZuLang),
                                            Texte(kStelligkeitZuLang)};
// From here on the text depends on the kind of number alone; fuer returns the same id for either
// flag.
inline constexpr ZahlFehler kZuKurz{"zahlZuKurz", Texte(kZahlZuKurz), Texte(kMitCentZuKurz), Texte(kOhneCentZuKurz)};
inline constexpr ZahlFehler kZuLang{"zahlZuLang", Texte(kZahlZuLang), Texte(kMitCentZuLang), Texte(kOhneCentZuLang)};
inline constexpr ZahlFehler kZuKlein{"zahlZuKlein", Texte(kZahlZuKlein), Texte(kMitCentZuKlein),
                                     Texte(kOhneCentZuKlein)};
inline constexpr ZahlFehler kZuGross{"zahlZuGross", Texte(kZahlZuGross), Texte(kMitCentZuGross),
                                     Texte(kOhneCentZuGross)};

}  // namespace zahl_fehler

}  // namespace torvelrules_46_0
