/*
 * Declares the constant format descriptions for the form's fields: dates, texts, choices and
 * amounts. They hold data and do no checking themselves. Fixed formats are written out member by
 * member, while text() and amount() derive the length limits from a few parameters, so that the
 * limits for input and for display agree. The period codes serve twice: as the values of
 * kZeitraum, and in the period rules, which cut the same array into months and quarters and so
 * depend on its order.
 */
#pragma once

#include "runtime/checks/formats/FormatDaten.h"

// The formats of the fields.

namespace quelt_ustva_2023 {

// Dates.

inline constexpr torvelrules_46_0::MetaFormatDatumDaten kDatum{.muster = "yyyyMMdd", .zusatzPruefung = true};
inline constexpr torvelrules_46_0::MetaFormatDatumDaten kJahr{.muster = "yyyy", .zusatzPruefung = true};

// Texts.

/// One line of at most so many characters.
constexpr torvelrules_46_0::MetaFormatStringDaten text(int maxLaenge) {
  // One limit serves both input and display. No minimum length is set here, so that member keeps
  // its default.
  return {.maxLaenge = maxLaenge, .anzeigeMaxLaenge = maxLaenge};
}

// Shared by the house number and the postcode; "$Feld$" stands where the field is to be named.
inline constexpr std::string_view kDigitsOnly = "Das Feld '$Feld$' darf nur Ziffern enthalten.";

// The pattern asks for at least one digit and the length allows nine at most, so "12a" does not
// match; a letter has its own field, HNrZusatz.
inline constexpr torvelrules_46_0::MetaFormatStringDaten kHausnummer{
    .maxLaenge = 9, .anzeigeMaxLaenge = 9, .muster = R"(\d+)", .fehlertext = kDigitsOnly};

// Equal minimum and maximum fix the length at five. As a text format it keeps leading zeros:
// "01234" is five characters, not the number 1234.
inline constexpr torvelrules_46_0::MetaFormatStringDaten kPostleitzahl{
    .minLaenge = 5,
    .maxLaenge = 5,
    .anzeigeMinLaenge = 5,
    .anzeigeMaxLaenge = 5,
    .muster = "[0-9]+",
    .fehlertext = kDigitsOnly,
};

/// The maker's number, alone or with five further entries, each after an asterisk.
inline constexpr torvelrules_46_0::MetaFormatStringDaten kHerstellerId{
    .minLaenge = 5,
    .maxLaenge = 95,
    .anzeigeMinLaenge = 5,
    .anzeigeMaxLaenge = 95,
    .muster = R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))",
    .fehlertext = "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.",
};

// Exactly 13 characters. There is no pattern here; the format refers to a predefined type by its
// name.
inline constexpr torvelrules_46_0::MetaFormatVordefiniertDaten kSteuernummer{
    .minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"};

// Choices.

inline constexpr torvelrules_46_0::MetaFormatJaDaten kJa{.wertWahr = "1"};

/// The twelve months, then the four quarters.
inline constexpr std::string_view kZeitraumCodes[] = {"01", "02", "03", "04", "05", "06", "07", "08",
                                                      "09", "10", "11", "12", "41", "42", "43", "44"};
// Paired with kZeitraumCodes by position: index 12 holds "41" and "I. Kalendervierteljahr". An
// entry added to or moved in one array needs the same change in the other.
inline constexpr std::string_view kZeitraumNames[] = {"Januar",
                                                      "Februar",
                                                      "März",
                                                      "April",
                                                      "Mai",
                                                      "Juni",
                                                      "Juli",
                                                      "August",
                                                      "September",
                                                      "Oktober",
                                                      "November",
                                                      "Dezember",
                                                      "I. Kalendervierteljahr",
                                                      "II. Kalendervierteljahr",
                                                      "III. Kalendervierteljahr",
                                                      "IV. Kalendervierteljahr"};

// The error text spells out the permitted codes, so it has to be changed by hand along with
// kZeitraumCodes.
inline constexpr torvelrules_46_0::MetaFormatEnumerationDaten kZeitraum{
    .fehlertext =
        "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei monatlicher "
        "Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe.",
    .werte = kZeitraumCodes,
    .anzeigewerte = kZeitraumNames,
};

// Amounts.

/// An amount of money with exactly `nachkommastellen` decimal places. Its lengths count sign and separator.
constexpr torvelrules_46_0::MetaFormatZahlDaten amount(int vorkommastellen, int nachkommastellen, bool vorzeichen) {
  // The separator takes a place only when there are decimals: 2 decimal places give 3 characters,
  // 0 give none.
  const int fraction = nachkommastellen > 0 ? nachkommastellen + 1 : 0;
  // With a sign, 11 places before the separator and 2 after it, this is 1 + 11 + 3 = 15.
  const int maxLaenge = (vorzeichen ? 1 : 0) + vorkommastellen + fraction;
  // Setting the usual and the greatest number of decimal places alike is what makes the number
  // exact. The shortest display is one digit plus the fraction: 4 characters for "0,00", 1 for
  // whole euros.
  return {.vorzeichenErlaubt = vorzeichen,
          .vorkommastellen = vorkommastellen,
          .nachkommastellen = nachkommastellen,
          .maxNachkommastellen = nachkommastellen,
          .anzeigeMinLaenge = 1 + fraction,
          .maxLaenge = maxLaenge,
          .anzeigeMaxLaenge = maxLaenge,
          .geldbetrag = true};
}

// At most 14 characters: the sign and 13 digits.
inline constexpr auto kEuro = amount(13, 0, /*vorzeichen=*/true);
inline constexpr auto kEuroCent = amount(11, 2, /*vorzeichen=*/true);
// Without room for a sign the limit falls to 13 characters.
inline constexpr auto kEuroOhneVorzeichen = amount(13, 0, /*vorzeichen=*/false);
inline constexpr auto kEuroCentOhneVorzeichen = amount(11, 2, /*vorzeichen=*/false);

}  // namespace quelt_ustva_2023
