/*
 * Checks the XML result document in both directions: the fixture turns ergebnis into text with
 * schreibeBearbeitungsergebnis, and the tests compare that text or parse it back with
 * leseBearbeitungsergebnis. How many errors and hints are listed depends on the host settings and
 * the report options together; a document that lists none carries an Erfolg element instead. The
 * settings, options and ergebnis belong to the fixture, so a test arranges them first and then
 * writes.
 */
#include "comp/queltyxo2/result/ResultDocument.h"
#include "tests/comp/HostedTest.h"
#include "util/Strings.h"

namespace quelt::test {
namespace {

using namespace yxo2;
using namespace testing;

class ResultDocumentTest : public HostedTest {
 protected:
  std::string write() { return schreibeBearbeitungsergebnis(hostContext, request.getControlData(), ergebnis); }

  /// What the root element holds, without the indentation.
  std::string writeContent() {
    // The start marker ends with the closing quote and bracket of the root's start tag, so it
    // matches only while the xmlns value is the last thing in that tag. Only line breaks and tabs
    // are removed, which leaves spaces inside texts visible to the comparison.
    const std::string document = util::removeChars(write(), "\r\n\t");
    return util::substringBeforeLast(util::substringAfterLast(document, "QueltBearbeiteVorgang\">"), "</Quelt");
  }
};

const Pruefmeldung& fullMeldung() {
  // Values go to the members by position, so a member inserted into Pruefmeldung shifts those
  // after it. They differ from each other, which exposes swapped fields, and include characters to
  // escape, an umlaut and an index with an empty value.
  static const Pruefmeldung kMeldung{"T&1", "/A[1]", "2", "3", "4",    {{"Art", "<W>"}, {"Nr", ""}},
                                     "5",   "6",     "R", "7", "Größe"};
  return kMeldung;
}

TEST_F(ResultDocumentTest, ListsErrorsBeforeHintsAndOmitsWhatIsEmpty) {
  // Added first but expected last: the kind of a message decides its place, not the order of the
  // calls.
  ergebnis.addHinweis({.fachlicheId = "9"});
  ergebnis.addFehler(fullMeldung());
  // Empty texts are left out, with one exception: an error without a ticket gets "-" as its
  // Nutzdatenticket, whereas the hint above gets no such element.
  ergebnis.addFehlerMitId("", 80, "");
  EXPECT_THAT(write(), HasSubstr(R"(xmlns="http://quelt.example/QueltXML/1.1/QueltBearbeiteVorgang")"));
  EXPECT_EQ(writeContent(),
            "<FehlerRegelpruefung><Nutzdatenticket>T&amp;1</Nutzdatenticket>"
            "<Feldidentifikator>/A[1]</Feldidentifikator><Mehrfachzeilenindex>2</Mehrfachzeilenindex>"
            "<LfdNrVordruck>3</LfdNrVordruck><VordruckZeilennummer>4</VordruckZeilennummer>"
            "<SemantischerIndex name=\"Art\">&lt;W&gt;</SemantischerIndex>"
            "<SemantischerIndex name=\"Nr\"></SemantischerIndex>"
            "<Untersachbereich>5</Untersachbereich><PrivateKennnummer>6</PrivateKennnummer><RegelName>R</RegelName>"
            "<FachlicheFehlerId>7</FachlicheFehlerId><Text>Größe</Text></FehlerRegelpruefung>"
            "<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket><FachlicheFehlerId>80</FachlicheFehlerId>"
            "</FehlerRegelpruefung><Hinweis><FachlicheHinweisId>9</FachlicheHinweisId></Hinweis>");
}

// The same message goes in as error and as hint, because the two kinds write fachlicheId under
// different element names and both must come back in the same field.
TEST_F(ResultDocumentTest, ReadsBackWhatItWrote) {
  ergebnis.addFehler(fullMeldung());
  ergebnis.addFehlerMitId("T2", 89, "text");
  ergebnis.addHinweis(fullMeldung());
  const Bearbeitungsergebnis read = leseBearbeitungsergebnis(write());
  EXPECT_EQ(read.getFehler(), ergebnis.getFehler());
  EXPECT_EQ(read.getHinweise(), ergebnis.getHinweise());
}

// The second index has a name and is dropped too, while the text of the hint survives: only the
// list of indexes is given up, not the message.
TEST_F(ResultDocumentTest, DropsSemanticIndexesWhenOneLacksItsName) {
  const Bearbeitungsergebnis read = leseBearbeitungsergebnis(
      "<QueltBearbeiteVorgang><Hinweis><SemantischerIndex>1</SemantischerIndex>"
      "<SemantischerIndex name='b'>2</SemantischerIndex><Text>t</Text></Hinweis></QueltBearbeiteVorgang>");
  EXPECT_THAT(read.getHinweise(), ElementsAre(Pruefmeldung{.text = "t"}));
}

TEST_F(ResultDocumentTest, RefusesAnUnreadableDocument) {
  EXPECT_THAT([] { leseBearbeitungsergebnis("<QueltBearbeiteVorgang>"); },
              ThrowsMessage<XmlError>("Fehler beim Einlesen des XML-Dokuments"));
  EXPECT_THAT(log, ElementsAre("4 Fehler beim Einlesen des Ergebnis-XML-Dokuments"));
}

TEST_F(ResultDocumentTest, ListsNoMoreThanSettingsAndControlDataAllow) {
  for (int i = 0; i < 25; ++i) {
    ergebnis.addFehler({});
    ergebnis.addHinweis({.text = "hint"});
  }
  // With 25 errors and 25 hints at hand, -1 yields 20, 99 yields all 25, and a report flag that is
  // off yields 0 whatever the maximum.
  const struct {
    int maxErrors, maxHints;
    bool reportErrors, reportHints;
    std::size_t errors, hints;
  } kCases[] = {
      {-1, -1, true, true, 20, 20}, {3, 99, true, true, 3, 25}, {5, 6, false, true, 0, 6},
      {5, 6, true, false, 5, 0},    {0, 0, true, true, 0, 0},
  };
  for (const auto& c : kCases) {
    hostContext.settings.set(iface::settings::kMaxErrors, c.maxErrors).set(iface::settings::kMaxHints, c.maxHints);
    options.reportErrors = c.reportErrors;
    options.reportHints = c.reportHints;
    const std::string document = write();
    SCOPED_TRACE(document);
    const Bearbeitungsergebnis listed = leseBearbeitungsergebnis(document);
    EXPECT_EQ(listed.getAnzahlFehler(), c.errors);
    EXPECT_EQ(listed.getAnzahlHinweise(), c.hints);
    // Erfolg depends on what is listed, not on what ergebnis holds: with both limits at 0 it
    // appears despite 25 errors.
    EXPECT_EQ(util::contains(document, "<Erfolg"), c.errors + c.hints == 0);
  }
}

TEST_F(ResultDocumentTest, KeepsNoMoreThanItMayListAndCountsTheRest) {
  hostContext.settings.set(iface::settings::kMaxErrors, 2).set(iface::settings::kMaxHints, 1);
  options.reportHints = false;
  ergebnis.addHinweis({.text = "read before"});
  // The limits are taken from the settings and options as they are now, so both must be set
  // before. They apply to later additions: the hint already held stays, though hints are switched
  // off.
  ergebnis.begrenze(getListengrenzen(hostContext, request.getControlData()));
  for (const char* text : {"a", "b", "c"}) {
    ergebnis.addFehler({.text = text});
    ergebnis.addHinweis({.text = text});
  }
  EXPECT_THAT(ergebnis.getFehler(), ElementsAre(Field(&Pruefmeldung::text, "a"), Field(&Pruefmeldung::text, "b")));
  EXPECT_THAT(ergebnis.getHinweise(), ElementsAre(Field(&Pruefmeldung::text, "read before")));
  // Counting goes on past the limit: 3 errors with 2 kept, and 1 + 3 = 4 hints with 1 kept.
  EXPECT_EQ(ergebnis.getAnzahlFehler(), 3U);
  EXPECT_EQ(ergebnis.getAnzahlHinweise(), 4U);
  EXPECT_EQ(writeContent(),
            "<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket><Text>a</Text></FehlerRegelpruefung>"
            "<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket><Text>b</Text></FehlerRegelpruefung>");
}

TEST_F(ResultDocumentTest, ErfolgCarriesTheNumbersOfATransmission) {
  ergebnis.addTelenummer("B", "XY2");
  // A second number for the same ticket does not replace the first.
  ergebnis.addTelenummer("B", "ignored");
  ergebnis.addOrdnungsbegriff("B", "O2");
  EXPECT_THAT(writeContent(), MatchesRegex("<Erfolg ?/>"));

  options.sendRequested = true;
  EXPECT_EQ(writeContent(), "<Erfolg><Telenummer>XY2</Telenummer><Ordnungsbegriff>O2</Ordnungsbegriff></Erfolg>");

  // Assigning a whole new value also resets sendRequested. With a receipt, each number names its
  // ticket, in the order of tickets rather than of additions, and the empty Ordnungsbegriff of A
  // is left out.
  options = {.receiptRequested = true};
  ergebnis.addTelenummer("A", "XY1");
  ergebnis.addOrdnungsbegriff("A", "");
  EXPECT_EQ(writeContent(),
            "<Erfolg><Telenummer nutzdatenticket=\"A\">XY1</Telenummer><Telenummer nutzdatenticket=\"B\">XY2"
            "</Telenummer><Ordnungsbegriff nutzdatenticket=\"B\">O2</Ordnungsbegriff></Erfolg>");
}

}  // namespace
}  // namespace quelt::test
