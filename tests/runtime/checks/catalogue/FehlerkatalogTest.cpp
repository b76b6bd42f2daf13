/*
 * Checks the catalogue of formal error texts from two sides: the texts that lookups return, and
 * the refusal of a faulty JSON document on construction. Runtime errors are looked up by id alone,
 * field type errors by a key together with an id. Faulty documents are assembled from small
 * entries, so that a case breaks one chosen rule. A last case covers the reporting function, which
 * passes errors on to a result object.
 */
#include <gmock/gmock.h>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/base/text/Pattern.h"
#include "runtime/checks/catalogue/Fehlerkatalog.h"
#include "runtime/checks/catalogue/Reporting.h"
#include "tests/support/RecordingErgebnis.h"

namespace torvelrules_46_0 {
namespace {

using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// The cast lets the tests ask for numbers outside the catalogue, such as 0 and 87.
std::string runtimeText(int id) { return getFormalenFehlertext(static_cast<RuntimeFormalErrorEnum>(id)); }

// The caller names the id property, so one helper builds both runtime and field type entries.
std::string entry(const std::string& idName, int id) {
  return R"({"errorKey": "k", "errorText": "t", ")" + idName + "\": " + std::to_string(id) + "}";
}

TEST(Fehlerkatalog, RenamesEveryPlaceholderOfTheDocument) {
  // A placeholder that starts with a capital letter counts as not renamed; the names expected
  // below start with a small one.
  const Pattern germanPlaceholder(".*<[A-Z].*");
  for (int id = 1; id <= 86; ++id) EXPECT_FALSE(germanPlaceholder.matches(runtimeText(id))) << runtimeText(id);

  EXPECT_EQ(runtimeText(80),
            "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
            "<numberOfIndicesExpected> Indices erwartet.");
  EXPECT_EQ(runtimeText(82),
            "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber "
            "maximal <maxGroupIndex> erlaubt.");
  EXPECT_THAT(runtimeText(85), StartsWith("Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen"));
  EXPECT_EQ(runtimeText(86), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
}

TEST(Fehlerkatalog, HasOneTextForAKeyOrOneForEachOfItsIds) {
  // A key without ids of its own ignores the id passed in, so a BIC id still gets the e-mail text.
  // A key with ids needs a matching one and otherwise throws, as the IBAN id does below.
  EXPECT_EQ(getFeldtypFehlertext("ungueltigeEmail", FeldtypFehlerId::kBicForm),
            "Feld '$<fieldName>$': ungültige E-Mail-Adresse.");
  EXPECT_EQ(getFeldtypFehlertext("ungueltigeBIC", FeldtypFehlerId::kBicForm),
            "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig.");
  // An unknown key with kGueltig gives an empty text, and so does runtime id 0; the first id past
  // the end, 87, throws.
  EXPECT_EQ(getFeldtypFehlertext("unbekannt", FeldtypFehlerId::kGueltig), "");
  EXPECT_EQ(runtimeText(0), "");

  EXPECT_THAT([] { getFeldtypFehlertext("ungueltigeBIC", FeldtypFehlerId::kIbanForm); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("Unbekannte Kombination aus errorKey 'ungueltigeBIC' und fehlerId '601'\n")));
  EXPECT_THAT([] { runtimeText(87); }, ThrowsMessage<std::runtime_error>(StrEq("Unbekannte fehlerId '87'\n")));
}

TEST(Fehlerkatalog, RefusesAFaultyDocument) {
  const auto runtime = [](int id) { return entry("runtimeFormalError", id); };
  const auto feldtyp = [](int id) { return entry("feldTypVordefiniertFehlerId", id); };
  const std::string einziger = "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag";
  // A lone runtime entry fails for incompleteness, but a doubled one is reported as doubled
  // although the others are absent as well, so duplicates are found first. The id -1 marks a key
  // that uses no ids and must stand alone, whether it comes before or after another entry.
  const std::pair<std::string, std::string> cases[] = {
      {runtime(1), "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
      {runtime(7) + "," + runtime(7), "Mehrmals verwendeter runtimeFormalError 7"},
      {feldtyp(101) + "," + feldtyp(101), "Mehrmals verwendete feldTypVordefiniertFehlerId 101"},
      {feldtyp(101) + "," + feldtyp(-1), einziger},
      {feldtyp(-1) + "," + feldtyp(101), einziger},
      {R"({"errorKey": "k"})", "No such node (errorText)"},
      {"{", "<unspecified file>(1): "},
  };
  for (const auto& [entries, message] : cases) {
    const std::string json = R"({"formalErrors": [)" + entries + "]}";
    // Only the start of the message is compared, which leaves the parser free to word the rest of
    // its own errors.
    EXPECT_THAT(
        [&] { Fehlerkatalog{json}; },
        ThrowsMessage<std::runtime_error>(StartsWith("Fehler beim Initialisieren der Fehlertexte: " + message)));
  }
}

TEST(Reporting, ToleratesATestIdentificationNumberReportedOrNot) {
  quelt::test::RecordingErgebnis ergebnis;
  const RtExternalIdentifier feld("F", {1}, kKeinUsb);
  // The reporting call comes first and the silent one second. Both return the same result, but a
  // single id is recorded, so the flag suppresses the report and not the verdict.
  for (const bool ohneMeldung : {false, true}) {
    EXPECT_EQ(meldeFehler(ergebnis, "testIDNummer", feld, "Text", ohneMeldung), FormalErgebnis::kTolerierterFehler);
  }
  EXPECT_THAT(ergebnis.ids(), testing::ElementsAre("testIDNummer"));
}

}  // namespace
}  // namespace torvelrules_46_0
