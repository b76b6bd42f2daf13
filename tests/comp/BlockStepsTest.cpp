/*
 * Runs single steps on one block and compares what they leave behind: the result code, the log
 * lines and the ids of the findings. Log and findings pile up in the fixture, so a table either
 * calls reset() for each row or counts the findings of all its rows at the end. The Kz09 tests
 * write one packed value into the block, run the enrichment and read back the fields it filled.
 */
#include "comp/queltyxo2/steps/Enrichments.h"
#include "comp/queltyxo2/steps/FieldChecks.h"
#include "comp/queltyxo2/steps/HeaderChecks.h"
#include "tests/comp/HostedTest.h"
#include "util/Strings.h"

namespace quelt::test {
namespace {

using namespace yxo2;
using namespace testing;
using enum ResultCode;

using BlockStepsTest = HostedTest;

// For C, O, F and L both the id and the name must fit; blanks and line ends around them do not
// matter, as " L" with "OP\n" shows. X and an unknown kind pass even an empty receiver and only
// leave a log line.
TEST_F(BlockStepsTest, EachKindOfDataTypeAcceptsItsOwnReceivers) {
  constexpr const char* kNeedsLand =
      "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";
  constexpr const char* kNoOffice = "4 Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer";
  const struct {
    char valid;
    const char *id, *name;
    ResultCode result;
    const char* line = "";
  } kCases[] = {
      {'C', "L", "CS", kOk},
      {'C', "F", "CS", kWrongReceiver, kNeedsLand},
      {'C', "L", "OP", kWrongReceiver, "4 Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"},
      {'O', " L", "OP\n", kOk},
      {'O', "L", "CS", kWrongReceiver, "4 Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"},
      {'F', "F", " 9198 ", kOk},
      {'F', "L", "9198", kWrongReceiver,
       "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben"},
      {'F', "F", "9198a", kInvalidTaxOffice, kNoOffice},
      {'F', "F", "7798", kInvalidTaxOffice, kNoOffice},
      {'L', "L", "BY", kOk},
      {'L', "", "BY", kWrongReceiver, kNeedsLand},
      {'L', "L", "XX", kInvalidStateCode, "4 Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"},
      {'X', "", "", kOk, "1 Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"},
      {'?', "", "", kOk, "3 Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Message() << c.valid << ' ' << c.id << ' ' << c.name);
    reset();
    EXPECT_EQ(run(CheckEmpfaenger(c.valid), addBlock("T1", c.id, c.name)), c.result);
    EXPECT_EQ(log.empty() ? "" : log.back(), c.line);
  }
}

TEST_F(BlockStepsTest, AHeaderTextMustBeOneOfTheAllowed) {
  YXODaten& block = addBlock();
  // Comma, colon and semicolon all part the allowed texts, so this accepts a, b, c or d and
  // reports finding 7 otherwise.
  CheckContent finding("Name", &YXODaten::getProduktName, "a,b:c;d", 7, "text");
  block.setProduktName(" c\r\n");
  EXPECT_EQ(run(finding, block), kOk);

  block.setProduktName("cd");
  EXPECT_EQ(run(finding, block), kErrorsFound);
  // Given a result code in place of an id and a text, the check answers that code and adds no
  // finding, so 7 remains the only id.
  EXPECT_EQ(run(CheckContent("Name", &YXODaten::getProduktName, "c", kWrongReceiver), block), kWrongReceiver);
  EXPECT_THAT(log, ElementsAre(R"(4 "Name" ist nicht a, b, c oder d)", R"(4 "Name" ist nicht c)"));
  EXPECT_THAT(errorIds(), ElementsAre("7"));
}

// A blank number passes. For an office the number must begin with all of its digits: 9199011310010
// fails for 9198, and a shortened 919 fails on either side.
TEST_F(BlockStepsTest, ATaxNumberBeginsWithItsTaxOffice) {
  const struct {
    const char *steuernummer, *id, *name;
    ResultCode result;
  } kCases[] = {
      {" 9198011310010", "F", "9198 ", kOk},       {" ", "F", "9198", kOk},
      {"2866081508156", "L", "BY", kOk},           {"9199011310010", "F", "9198", kErrorsFound},
      {"9198011310010", "F", "919", kErrorsFound}, {"919", "F", "9198", kErrorsFound},
  };
  const YXOIdentifier feld("/Hof/Steuernummer", true);
  for (const auto& c : kCases) {
    YXODaten& block = addBlock("T1", c.id, c.name);
    block.setWert(feld, c.steuernummer);
    EXPECT_EQ(run(CheckStNr(feld), block), c.result) << c.steuernummer << ' ' << c.name;
  }
  // There is no reset() between the rows, so the three failing ones have added up to three
  // findings.
  EXPECT_THAT(errorIds(), ElementsAre("80", "80", "80"));
}

TEST_F(BlockStepsTest, EveryInsertedFieldIsLoggedAndAnUnknownOneOnlyWarnedOf) {
  TestTabellen tabellen;
  tabellen.getFeld("Bio").eingefuegtKennzeichen = "J";
  tabellen.getFeld("Pacht").eingefuegtKennzeichen = "P";
  tabellen.getFeld("Name").eingefuegtKennzeichen = "N";
  const auto datenart = tabellen.build();
  CheckEingefuegtKennzeichen check(*datenart);
  YXODaten& block = addBlock();

  for (const char* pfad : {"/Hof/Name", "/Hof/Zaun"}) block.setWert(occurrence(pfad), "1");
  EXPECT_EQ(run(check, block), kOk);
  // Drops the warning about Zaun, which stays in the block and is warned of again by the next run.
  log.clear();

  for (const char* pfad : {"/Hof/Bio", "/Hof/Pacht"}) block.setWert(occurrence(pfad), "1");
  EXPECT_EQ(run(check, block), kInsertedField);
  EXPECT_THAT(log,
              ElementsAre(R"(4 Nutzdaten enthalten das Feld "/Hof/Bio" mit dem Eingefuegt-Kennzeichen "J" oder "P")",
                          HasSubstr("/Hof/Pacht"), StartsWith(R"(3 Unbekanntes Feld "/Hof/Zaun" - )")));
}

class Kz09Test : public HostedTest {
 protected:
  static YXOIdentifier feld(const std::string& pfad) { return {"/Anmeldungssteuern/Steuerfall/" + pfad, true}; }

  // Replaces the Kz09 of the block before the step reads it, so a second call meets the fields
  // that the first one filled.
  ResultCode enrich(YXODaten& block, const std::string& kz09) {
    block.setWert(feld("Art/Kz09"), kz09);
    return run(AnreichernKennzahl09(feld("Art/Kz09")), block);
  }

  /// The four fields that Kz09 can fill, "-" for an absent one.
  static std::string filled(const YXODaten& block) {
    std::string text;
    for (const char* pfad : {"Berater/Name", "Berater/Bezeichnung", "Berater/Telefon", "Mandant/Name"}) {
      text += (block.hasWert(feld(pfad)) ? block.getWert(feld(pfad)) : "-") + '|';
    }
    return text;
  }
};

// Stars split Kz09 into maker, name, designation, two phone parts and client: 089 and 123 join to
// 089123. The maker is compared with makerId, 12345 in the fixture. The maker alone or six parts
// are well formed. Five parts are malformed and the maker goes unchecked, so 54321*a*b*c*d gives
// kOk; seven fill nothing either, but there 54321 is still an error.
TEST_F(Kz09Test, FillsTheAdviserAndComparesTheMaker) {
  const struct {
    const char* kz09;
    ResultCode result;
    const char* filled;
    bool malformed = false;
  } kCases[] = {
      {"12345", kOk, "-|-|-|-|"},
      {"54321", kErrorsFound, "-|-|-|-|"},
      {"12345*Roth*StB*089*123*Korn", kOk, "Roth|StB|089123|Korn|"},
      {"54321****123*", kErrorsFound, "-|-|123|-|"},
      {"12345*****", kOk, "-|-|-|-|"},
      {"54321*a*b*c*d", kOk, "-|-|-|-|", true},
      {"12345*a*b*c*d*e*f", kOk, "-|-|-|-|", true},
      {"54321*a*b*c*d*e*f", kErrorsFound, "-|-|-|-|", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kz09);
    reset();
    YXODaten& block = addBlock();
    EXPECT_EQ(enrich(block, c.kz09), c.result);
    EXPECT_EQ(filled(block), c.filled);
    EXPECT_EQ(errorIds(), std::vector<std::string>(c.result == kOk ? 0 : 1, "89"));
    EXPECT_THAT(log, Contains("4 Feld fuer Kennzahl 09 ist nicht korrekt formatiert").Times(c.malformed ? 1 : 0));
  }
}

// With a million stars there are too many parts, yet the maker before them is still compared. A
// million letters without a star are malformed, while as the sixth part they are a valid client.
TEST_F(Kz09Test, CountsThePartsOfAValueFarPastItsLength) {
  const std::string stars(1'000'000, '*');
  const std::string mandant(1'000'000, 'M');
  const struct {
    std::string kz09;
    ResultCode result;
    const char* filled;
    bool malformed;
  } kCases[] = {
      {"12345*" + stars, kOk, "-|-|-|-|", true},
      {"54321*" + stars, kErrorsFound, "-|-|-|-|", true},
      {"54321" + mandant, kOk, "-|-|-|-|", true},
      {"54321*Roth****" + mandant, kErrorsFound, "Roth|-|-|M...|", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kz09.substr(0, 10));
    reset();
    YXODaten& block = addBlock();
    EXPECT_EQ(enrich(block, c.kz09), c.result);
    // Only the full run of a million letters becomes M..., so a client cut short would not match.
    EXPECT_EQ(util::replaceAll(filled(block), mandant, "M..."), c.filled);
    EXPECT_EQ(errorIds(), std::vector<std::string>(c.result == kOk ? 0 : 1, "89"));
    EXPECT_THAT(log, Contains("4 Feld fuer Kennzahl 09 ist nicht korrekt formatiert").Times(c.malformed ? 1 : 0));
  }
}

TEST_F(Kz09Test, OverwritesNothingButAnEmptyMandant) {
  YXODaten& block = addBlock();
  block.setWert(feld("Berater/Name"), "Alt");
  block.setWert(feld("Berater/Bezeichnung"), "");
  block.setWert(feld("Mandant/Name"), "");
  // Fills only the absent phone and the empty client: Alt stays, and so does the empty
  // designation.
  enrich(block, "12345*Roth*StB*089*123*Korn");
  // The client now holds Korn, so Other is not taken.
  enrich(block, "12345*****Other");
  EXPECT_EQ(filled(block), "Alt||089123|Korn|");
}

}  // namespace
}  // namespace quelt::test
