/*
 * Assembles the complete rule set, one chapter per area. declareRules() calls a function per
 * chapter, and these draw on the shared builders for declarations, addresses, periods, zero values
 * and tax lines, adding the rules that occur just once. No declaration data is passed in, so the
 * result describes conditions to be evaluated later. The position of a rule within its chapter,
 * and of the chapter in the list, carries meaning, since findings come out in that order.
 */
#include "generated/ustva_2023/rules/Catalogue.h"

#include <utility>

#include "generated/ustva_2023/rules/Addresses.h"
#include "generated/ustva_2023/rules/BaseAndTax.h"
#include "generated/ustva_2023/rules/Declarations.h"
#include "generated/ustva_2023/rules/Periods.h"
#include "generated/ustva_2023/rules/ZeroValues.h"

namespace quelt_ustva_2023 {
namespace {

/// Every block must give the field.
Rule alwaysMandatory(std::string name, std::string_view id, Field field, std::string text) {
  // Unlike mandatory(), the condition does not ask whether the field's area is present, so leaving
  // out the whole area is an error too. These rules also set runsFirst.
  return {.name = std::move(name),
          .kind = kFehler,
          .id = id,
          .field = field,
          .when = missing(field),
          .text = std::move(text),
          .runsFirst = true};
}

Rules anmeldungssteuern() {
  return {alwaysMandatory("Erstellungsdatum_Pflichtfeld", "110085074", "Erstellungsdatum",
                          "Das Erstellungsdatum ist ein Pflichtfeld.")};
}

// The suffix "_0" picks this area's field where other areas have an element of the same name;
// "Strasse" needs none.
Rules datenLieferant() {
  return {
      alwaysMandatory("Name_Pflichtfeld", "110085075", "Name_0", pleaseFillIn("Name_0")),
      alwaysMandatory("Strasse_Pflichtfeld", "110085076", "Strasse", pleaseFillIn("Strasse")),
      alwaysMandatory("PLZ_Pflichtfeld", "110085077", "PLZ_0", pleaseFillIn("PLZ_0")),
      alwaysMandatory("Ort_Pflichtfeld", "110085078", "Ort_0", pleaseFillIn("Ort_0")),
  };
}

// Holds the rules that look across several areas: the choice between the three declarations, and
// the Kz09 checks, which depend on whether a party's area is present.
Rules steuerfall() {
  // The count must be exactly 1, so UStVA_Df_oder_Svz fires both when no declaration is given and
  // when two or three are. Its finding is always attached to the Steuernummer of the
  // Dauerfristverlängerung, whichever declarations are present.
  return {
      kz09IsHerstellerIdOnly("UStVA_Laenge_Kz09", kVoranmeldung, "Mandanten"),
      Rule{.name = "UStVA_Df_oder_Svz",
           .kind = kFehler,
           .id = "110085099",
           .field = kDauerfristverlaengerung["Steuernummer"],
           .when = countPresent(kVoranmeldung, kDauerfristverlaengerung, kSondervorauszahlung) != 1,
           .text = "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverlängerung oder "
                   "Umsatzsteuersondervorauszahlung angegeben sein.",
           .runsFirst = true},
      kz09IsHerstellerIdOnly("Df_Kz09_Laenge", kDauerfristverlaengerung, "Mandanten"),
      kz09IsHerstellerIdOnly("Svz_Kz09_Laenge", kSondervorauszahlung, "Mandant"),
  };
}

// Single rules and whole groups, such as periodHints(), stand side by side in the list; a group's
// place decides where its findings appear.
Rules voranmeldung() {
  // Kz10 and Kz29 also occur in the Sondervorauszahlung, so they are looked up through the area.
  // Kz83 and Kz61 are addressed by name alone.
  const Field Kz10 = kVoranmeldung["Kz10"];
  const Field Kz29 = kVoranmeldung["Kz29"];
  // In the Kz29 rule a Kz83 of 0 or more means that nothing is refunded: 0 with Kz29 is an error,
  // -50 is not, and a filled Kz10 lifts the error for any amount. The Kz61 hint needs a value
  // other than 0 and stays silent once any one of Kz89, Kz93 and Kz95 is filled.
  return {
      mandatory("UStVA_Zeitraum_Pflichtfeld", "110085037", "Zeitraum",
                "Bitte machen Sie Angaben zum Anmeldungszeitraum."),
      jahrGiven("UStVA_Jahr_Pflichtfeld", kVoranmeldung),
      jahrIsVeranlagungszeitraum("UStVA_Jahr_gleich_VZ", "110085047", kVoranmeldung),
      steuernummerGiven("UStVA_Steuernummer_Pflichtfeld", kVoranmeldung),
      kz09Given("UStVA_Kz09_Pflichtfeld", kVoranmeldung),
      kz23WithBegruendung("UStVA_Kz23_Begr_Gemeinsam", kVoranmeldung),
      baseAndTaxTogether("Kz35"),
      baseAndTaxTogether("Kz46"),
      baseAndTaxTogether("Kz73"),
      baseAndTaxTogether("Kz76"),
      mandatory("UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "110085064", "Kz83", pleaseFillIn("Kz83")),
      baseAndTaxTogether("Kz84"),
      baseAndTaxTogether("Kz95"),
      baseAndTaxTogether("Kz94"),
      periodHints(),
      kz23Hinweis("UStVA_Kz23_Hinweis", kVoranmeldung),
      zeroValueHints(),
      ratioHints(),
      Rule{.name = "UStVA_KZ29_bei_positiver_Kz83",
           .kind = kFehler,
           .id = "11085149",
           .field = Kz29,
           .when = filled(Kz29, "Kz83") && number("Kz83") >= 0 && missing(Kz10),
           .text = "Es wurde in Kennzahl 29 angegeben, dass die Verrechung des Erstattungsbetrags erwünscht ist "
                   "beziehungsweise dass der Erstattungsbetrag abgetreten ist. Es ergibt sich aber in Kennzahl 83 kein "
                   "verbleibender Überschuss und somit kein Erstattungsbetrag und es handelt sich auch nicht um eine "
                   "berichtigte Anmeldung. Bitte die Angabe zu Kennzahl 29 entfernen."},
      Rule{.name = "UstVA_Kz61_ohne_Kz89_Kz93_Kz95",
           .kind = kHinweis,
           .id = "11085152",
           .field = "Kz61",
           .when = filled("Kz61") && number("Kz61") != 0 && missing("Kz89", "Kz93", "Kz95"),
           .text = "Es wurde Vorsteuer aus dem innergemeinschaftlichen Erwerb von Gegenständen in Feld '" +
                   placeholder("Kz61") +
                   "' eingetragen, ohne dass ein Eintrag zu innergemeinschaftlichen Erwerben (Felder '" +
                   placeholder("Kz89") + "', '" + placeholder("Kz93") + "', '" + placeholder("Kz95") +
                   "') erfolgt ist."},
  };
}

// Uses the same builders as the other two declarations, on its own fields.
// jahrIsVeranlagungszeitraum() takes an id per declaration, while the other builders here use one
// fixed id for all three.
Rules dauerfristverlaengerung() {
  // "Steuernummer_Pflichtfeld" is also the rule's name in the Sondervorauszahlung, so a name alone
  // does not identify a rule; its area is needed as well.
  return {
      steuernummerGiven("Steuernummer_Pflichtfeld", kDauerfristverlaengerung),
      kz09Given("Df_Kz09_Pflichtfeld", kDauerfristverlaengerung),
      jahrIsVeranlagungszeitraum("Df_Jahr_gleich_VZ", "110085130", kDauerfristverlaengerung),
      jahrGiven("Df_Jahr_Pflichtfeld", kDauerfristverlaengerung),
      kz23WithBegruendung("Df_Kz23_Begr_Gemeinsam", kDauerfristverlaengerung),
      kz23Hinweis("Df_Kz23_Hinweis", kDauerfristverlaengerung),
  };
}

// Kz38 takes the place that Kz83 has in the advance return: the amount that must be given. A zero
// has to be entered, since an empty field counts as missing.
Rules sondervorauszahlung() {
  const Field Kz10 = kSondervorauszahlung["Kz10"];
  const Field Kz29 = kSondervorauszahlung["Kz29"];
  // The Kz29 rule looks at no amount here, unlike its counterpart in the advance return: Kz29
  // without Kz10 is an error whatever Kz38 says.
  return {
      steuernummerGiven("Steuernummer_Pflichtfeld", kSondervorauszahlung),
      kz09Given("Svz_Kz09_Pflichtfeld", kSondervorauszahlung),
      mandatory("Svz_Kz38_Pflichtfeld", "110085143", "Kz38",
                "Bitte machen Sie Angaben im Feld '" + placeholder("Kz38") + "' (gegebenenfalls 0,-)."),
      jahrIsVeranlagungszeitraum("Svz_Jahr_gleich_VZ", "110085131", kSondervorauszahlung),
      jahrGiven("Svz_Jahr_Pflichtfeld", kSondervorauszahlung),
      kz23WithBegruendung("Svz_Kz23_Begr_Gemeinsam", kSondervorauszahlung),
      kz23Hinweis("Svz_Kz23_Hinweis", kSondervorauszahlung),
      Rule{.name = "Svz_Kz29_ohne_Kz10",
           .kind = kFehler,
           .id = "11085150",
           .field = Kz29,
           .when = filled(Kz29) && missing(Kz10),
           .text = "Es wurde in Kennzahl 29 angegeben, dass die Verrechung des Erstattungsbetrags erwünscht ist "
                   "beziehungsweise dass der Erstattungsbetrag abgetreten ist. Die Erklärung der Kennzahl 29 macht bei "
                   "der Sondervorauszahlung nur Sinn, sofern es sich um eine berichtigte Anmeldung handelt. Bitte die "
                   "Angabe zu Kennzahl 29 entfernen beziehungsweise, sofern es sich um eine berichtigte Anmeldung "
                   "handelt, die Eintragung bei Kennzahl 10 ergänzen."},
  };
}

}  // namespace

// A rule takes effect only through a chapter listed here. The area beside each call must be the
// one that the function's rules belong to; addressRules() is called twice, each time with the area
// of its own chapter.
std::vector<Chapter> declareRules() {
  return {
      {kAnmeldungssteuern, anmeldungssteuern()},
      {kDatenLieferant, datenLieferant()},
      {kSteuerfall, steuerfall()},
      {kBerater, addressRules(kBerater)},
      {kUnternehmer, addressRules(kUnternehmer)},
      {kVoranmeldung, voranmeldung()},
      {kDauerfristverlaengerung, dauerfristverlaengerung()},
      {kSondervorauszahlung, sondervorauszahlung()},
  };
}

}  // namespace quelt_ustva_2023
