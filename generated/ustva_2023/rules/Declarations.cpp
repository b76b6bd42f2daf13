/*
 * Builds the checks that the advance return, the extension and the special prepayment have in
 * common. Each builder takes the declaration's area, looks up that area's own field by its element
 * name and returns a finished rule; the caller supplies the rule's name and, where it differs, the
 * id. Checks for a missing field go through mandatory(), so they share one condition.
 */
#include "generated/ustva_2023/rules/Declarations.h"

#include <utility>

namespace quelt_ustva_2023 {

std::string pleaseFillIn(Field field) { return "Bitte machen Sie Angaben im Feld '" + placeholder(field) + "'."; }

Rule mandatory(std::string name, std::string_view id, Field field, std::string text) {
  // Testing the field's area keeps the rule quiet for declarations that were not submitted;
  // otherwise the two unused kinds would always report missing fields.
  return {.name = std::move(name),
          .kind = kFehler,
          .id = id,
          .field = field,
          .when = missing(field) && present(field.area()),
          .text = std::move(text)};
}

Rule jahrGiven(std::string name, Area declaration) {
  const Field Jahr = declaration["Jahr"];
  // The id is the same for all declarations; only the name and the field differ.
  return mandatory(std::move(name), "110085048", Jahr, pleaseFillIn(Jahr));
}

Rule jahrIsVeranlagungszeitraum(std::string name, std::string_view id, Area declaration) {
  const Field Jahr = declaration["Jahr"];
  // An empty Jahr is left to jahrGiven(), so a missing year gives one error, not two.
  return {.name = std::move(name),
          .kind = kFehler,
          .id = id,
          .field = Jahr,
          .when = filled(Jahr) && date(Jahr) != veranlagungszeitraum() && present(declaration),
          .text = "Das Jahr muss dem Veranlagungszeitraum entsprechen."};
}

Rule steuernummerGiven(std::string name, Area declaration) {
  const Field Steuernummer = declaration["Steuernummer"];
  return mandatory(std::move(name), "110085044", Steuernummer, pleaseFillIn(Steuernummer));
}

Rule kz09Given(std::string name, Area declaration) {
  return mandatory(std::move(name), "110085045", declaration["Kz09"], "Die Kennziffer 09 ist ein Pflichtfeld.");
}

Rule kz09IsHerstellerIdOnly(std::string name, Area declaration, const std::string& mandant) {
  const Field Kz09 = declaration["Kz09"];
  // Tests the length alone. "12345" passes, while "12345*a*b*c*d*e" has 15 characters and is an
  // error once an adviser, client or entrepreneur is given.
  return {.name = std::move(name),
          .kind = kFehler,
          .id = "110085046",
          .field = Kz09,
          .when = anyPresent(kBerater, kMandant, kUnternehmer) && length(Kz09) != 5 && present(declaration),
          .text = "Wenn Angaben zu den Bereichen Unternehmer, Berater, " + mandant +
                  " gemacht wurden, darf das Feld '" + placeholder(Kz09) +
                  "' ausschließlich die 5-stellige HerstellerID beinhalten."};
}

Rule kz23WithBegruendung(std::string name, Area declaration) {
  const Field Kz23 = declaration["Kz23"];
  const Field Begruendung = declaration["Kz23_Begruendung"];
  // Fires in both directions: Kz23 without its explanation, and an explanation without Kz23. No
  // test for the declaration is needed, since one of its fields is filled.
  return {
      .name = std::move(name),
      .kind = kFehler,
      .id = "11085137",
      .field = Kz23,
      .when = partlyFilled(Kz23, Begruendung),
      .text =
          "Es wurde im Feld " + placeholder(Kz23) +
          " angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im Feld " +
          placeholder(Begruendung) + " wurden jedoch keine Angaben gemacht oder umgekehrt."};
}

Rule kz23Hinweis(std::string name, Area declaration) {
  // Needs both fields, so for one declaration this hint and the error of kz23WithBegruendung()
  // exclude each other.
  return {
      .name = std::move(name),
      .kind = kHinweis,
      .id = "110085049",
      .field = declaration["Kz23"],
      .when = filled(declaration["Kz23"], declaration["Kz23_Begruendung"]),
      .text =
          "Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die Angaben im "
          "Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt werden sollen. "
          "Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, Stundung, Verrechnung und "
          "Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese Angaben dem Finanzamt gesondert mit."};
}

}  // namespace quelt_ustva_2023
