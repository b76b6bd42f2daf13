/*
 * Sends declarations with masses of repeated, empty or unknown elements through the module's check
 * and compares the return code, the listed findings and the log. The first test adds one shape at
 * a time to a sample declaration; the second sends forty small blocks that cycle through five
 * bodies. The expected numbers show how the outputs differ: the result document lists at most
 * twenty findings, the count line covers those beyond that too, and an unknown path is listed once
 * per block but logged for each occurrence.
 */
#include <algorithm>
#include <map>

#include "tests/e2e/ModuleTest.h"
#include "tests/support/Repeat.h"
#include "util/Strings.h"

// Shapes of a block that cost far more than clean returns of their size. Whatever is kept or left out on the way, the
// verdict, the listed findings and the log stay what they are.

namespace quelt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

// One row of the table below: the markup to add and what must come out. errorIds holds the listed
// findings in order, while firstField and lastField are the ends of the matching list of field
// names. countLine gives the total, which may exceed the list.
struct CostlyShape {
  std::string name;
  /// Put at the end of the declaration.
  std::string markup;
  std::vector<std::string> errorIds;
  std::string firstField;
  std::string lastField;
  std::string countLine;
  std::size_t unknownFieldLines = 0;
};

// The markup lands inside the declaration, just before its end tag. It may therefore close the
// declaration and open another, as the shape with the empty groups does; the end tag put back here
// then closes the last one.
std::string withMarkup(const std::string& markup) {
  const std::string end = "</Umsatzsteuervoranmeldung>";
  return util::replaceAll(transferDocument(voranmeldung()), end, markup + end);
}

std::size_t countStartingWith(const std::vector<std::string>& lines, std::string_view start) {
  return static_cast<std::size_t>(
      std::ranges::count_if(lines, [&](const auto& line) { return line.starts_with(start); }));
}

using CostlyShapes = ModuleTest;

TEST_F(CostlyShapes, KeepTheirVerdictListedFindingsAndLog) {
  const std::string declaration = "/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]";
  // Fifty nested unknown levels, so each finding below them carries a long path.
  const std::string deep = declaration + repeat("/Ebene[1]", 50);
  const std::string pastTheLastRow = "zuGrosseZeile";
  // An empty group is named with the envelope's elements.
  const std::string declarations =
      "/Torvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Anmeldungssteuern[1]"
      "/Steuerfall[1]/Umsatzsteuervoranmeldung";
  // Row 1 of Kz81 is allowed, so 1000 of them give 999 errors, of which rows 2 to 21 are listed.
  // The empty groups are the 1000 added ones plus the one reopened at the end, 1001 in all, at
  // rows 2 to 1002. Two findings for each make 2002, and one log line for each makes 1001.
  const CostlyShape shapes[] = {
      {.name = "a field far past its last row",
       .markup = repeat("<Kz81>1</Kz81>", 1000),
       .errorIds = std::vector(20, pastTheLastRow),
       .firstField = declaration + "/Kz81[2]",
       .lastField = declaration + "/Kz81[21]",
       .countLine = "Es wurden 999 Plausibilisierungsfehler gefunden"},
      {.name = "an empty group far past its last row",
       .markup =
           "</Umsatzsteuervoranmeldung>" + repeat("<Umsatzsteuervoranmeldung/>", 1000) + "<Umsatzsteuervoranmeldung>",
       .errorIds = std::vector<std::string>(20, "kontextLeer"),
       .firstField = declarations + "[2]",
       .lastField = declarations + "[21]",
       .countLine = "Es wurden 2002 Plausibilisierungsfehler gefunden",
       // The check for inserted fields takes every group for unknown.
       .unknownFieldLines = 1001},
      {.name = "an unknown element",
       .markup = repeat("<Unbekannt/>", 1000),
       .errorIds = {"feldUnbekannt"},
       .firstField = declaration + "/Unbekannt[1]",
       .lastField = declaration + "/Unbekannt[1]",
       .countLine = "Es wurden 1 Plausibilisierungsfehler gefunden",
       .unknownFieldLines = 1000},
      {.name = "an unknown element under a deep unknown prefix",
       .markup = repeat("<Ebene>", 50) + repeat("<Unbekannt/>", 1000) + repeat("</Ebene>", 50),
       .errorIds = {"feldUnbekannt"},
       .firstField = deep + "/Unbekannt[1]",
       .lastField = deep + "/Unbekannt[1]",
       .countLine = "Es wurden 1 Plausibilisierungsfehler gefunden",
       .unknownFieldLines = 1000},
      {.name = "different unknown elements under a deep unknown prefix",
       .markup = repeat("<Ebene>", 50) + "<a><a/><b/></a><a-b/><b/>" + repeat("</Ebene>", 50),
       .errorIds = std::vector<std::string>(4, "feldUnbekannt"),
       .firstField = deep + "/a-b[1]",
       .lastField = deep + "/b[1]",
       .countLine = "Es wurden 4 Plausibilisierungsfehler gefunden",
       .unknownFieldLines = 4},
  };
  for (const CostlyShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    // A new recorder for each shape, set up before the check, so that lines of an earlier shape
    // cannot satisfy the expectations.
    const RecordedLog infos(iface::LogLevel::kInfo);
    const host::Outcome outcome = check(withMarkup(shape.markup));
    EXPECT_EQ(codeOf(outcome), 610001002);
    EXPECT_THAT(textsOf("FachlicheFehlerId", outcome.resultDocument), ElementsAreArray(shape.errorIds));
    const std::vector<std::string> fields = textsOf("Feldidentifikator", outcome.resultDocument);
    // Stops the test here, because front and back on an empty vector are undefined.
    ASSERT_FALSE(fields.empty());
    // The list need not follow the document: in the last shape a-b comes first although it stands
    // after a. This fits an order by path text, where '-' sorts before '/', so a-b precedes a/a
    // and a/b. The element a itself is not among the four findings.
    EXPECT_EQ(fields.front(), shape.firstField);
    EXPECT_EQ(fields.back(), shape.lastField);
    EXPECT_THAT(infos.lines, Contains(shape.countLine));
    EXPECT_EQ(countStartingWith(infos.lines, "Unbekanntes Feld \"/Anmeldungssteuern/Steuerfall/"),
              shape.unknownFieldLines);
  }
}

// Blocks of a few bytes, each a little different, as a document of a few megabytes holds by the ten thousand.
TEST_F(CostlyShapes, ManySmallBlocksKeepTheirVerdictListedFindingsAndLog) {
  // Just the start tag; each body that uses it adds its own content and the end tag.
  const std::string anmeldung =
      "<Anmeldungssteuern xmlns=\"http://quelt.example/torvel/torvelanmeldung/ustva/v2023\" "
      "version=\"2023\">";
  const std::string userData[] = {
      "<a version=\"2023\"/>",
      anmeldung + "<Unbekannt/></Anmeldungssteuern>",
      anmeldung +
          "<Steuerfall><Umsatzsteuervoranmeldung><Kz09>1</Kz09><Kz09>2</Kz09></Umsatzsteuervoranmeldung>"
          "</Steuerfall></Anmeldungssteuern>",
      anmeldung +
          "<Steuerfall><Dauerfristverlaengerung><Jahr>2023</Jahr></Dauerfristverlaengerung></Steuerfall>"
          "</Anmeldungssteuern>",
      anmeldung + "<Erstellungsdatum>20230401</Erstellungsdatum></Anmeldungssteuern>",
  };
  std::string blocks;
  // Tickets start at 1, so the first block gets userData[1] and ticket 5 is the first with
  // userData[0]. Forty tickets over five bodies use each body eight times, which is where the
  // eights in the log counts come from.
  for (std::size_t ticket = 1; ticket <= 40; ++ticket) {
    blocks += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + std::to_string(ticket) +
              "</NutzdatenTicket><Empfaenger id=\"F\">9143</Empfaenger></NutzdatenHeader><Nutzdaten>" +
              userData[ticket % std::size(userData)] + "</Nutzdaten></Nutzdatenblock>";
  }
  const RecordedLog infos(iface::LogLevel::kInfo);
  const host::Outcome outcome =
      check("<Torvel xmlns=\"http://quelt.example/torvel/v11\"><DatenTeil>" + blocks + "</DatenTeil></Torvel>");
  EXPECT_EQ(codeOf(outcome), 610001002);
  // Seven findings from block 1, seven from block 2 and six from block 3 fill the twenty places.
  // The later blocks are not listed, though each still gets its count line in the log.
  EXPECT_THAT(textsOf("FachlicheFehlerId", outcome.resultDocument),
              ElementsAre("feldUnbekannt", "110085074", "110085075", "110085076", "110085077", "110085078", "110085099",
                          "stringFalschesMuster", "zuGrosseZeile", "110085074", "110085075", "110085076", "110085077",
                          "110085078", "110085074", "110085075", "110085076", "110085077", "110085078", "110085044"));
  EXPECT_THAT(
      textsOf("Nutzdatenticket", outcome.resultDocument),
      ElementsAre("1", "1", "1", "1", "1", "1", "1", "2", "2", "2", "2", "2", "2", "2", "3", "3", "3", "3", "3", "3"));
  const std::string steuerfall = "/Anmeldungssteuern[1]/Steuerfall[1]";
  const std::vector<std::string> fields = textsOf("Feldidentifikator", outcome.resultDocument);
  // Must hold before the list is indexed. Index 6 is the last finding of block 1, and index 8 is
  // the second of block 2, the surplus Kz09.
  ASSERT_EQ(fields.size(), 20);
  EXPECT_EQ(fields[0], "/Anmeldungssteuern[1]/Unbekannt[1]");
  EXPECT_EQ(fields[6], steuerfall + "/Dauerfristverlaengerung[1]/Steuernummer[1]");
  EXPECT_EQ(fields[8], steuerfall + "/Umsatzsteuervoranmeldung[1]/Kz09[2]");
  // The message names the field with the envelope's elements, between dollar signs, whereas
  // Feldidentifikator begins at Anmeldungssteuern.
  EXPECT_EQ(
      textsOf("Text", outcome.resultDocument)[0],
      "Das Feld '$/Torvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Anmeldungssteuern[1]/Unbekannt[1]$' wird "
      "im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt.");
  // Counts equal lines, so the whole log can be compared without regard to order. The map sorts by
  // text, and the matchers below have to follow that order. A line that is not named there fails
  // the test. The count lines add up to one per block: 8 and 32 make 40.
  std::map<std::string, int> lines;
  for (const std::string& line : infos.lines) ++lines[line];
  const std::string unknown =
      "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.";
  EXPECT_THAT(lines, ElementsAre(Pair("Es wurden 5 Plausibilisierungsfehler gefunden", 8),
                                 Pair("Es wurden 7 Plausibilisierungsfehler gefunden", 32),
                                 Pair("Feld fuer Kennzahl 09 ist nicht korrekt formatiert", 8),
                                 Pair("Lese DatenTeil...", 1), Pair("Lese mit YXO-XML Reader", 40),
                                 Pair("Unbekanntes Feld \"/Anmeldungssteuern/Unbekannt" + unknown, 8),
                                 Pair("Unbekanntes Feld \"/a" + unknown, 8),
                                 Pair("{{ Einstieg >>quelt::yxo2::readNutzdaten<<", 1),
                                 Pair("}} Ausstieg >>quelt::yxo2::readNutzdaten<<", 1)));
}

}  // namespace
}  // namespace quelt::test
