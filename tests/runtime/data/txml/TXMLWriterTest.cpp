/*
 * Checks the text that TXMLWriter produces from fields given by path, and the messages with which
 * it refuses data that has no place in a document. The expectations follow from the model tables:
 * tests that need a special data type change a copy of the tables and build it, the others use the
 * standard one. The last two tests send a document through reader and writer together, so a change
 * to either side can break them.
 */
#include <gmock/gmock.h>

#include "runtime/data/sort/StandardSorter.h"
#include "runtime/data/txml/TXMLWriter.h"
#include "tests/runtime/data/txml/TXMLFixtures.h"
#include "tests/support/RecordingErgebnis.h"
#include "tests/support/TestDatenart.h"

namespace quelt::test {
namespace {

using namespace torvelrules_46_0;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

/// The tables of a data type whose root is just `<R version="2023">`.
TestTabellen plainTabellen() {
  // With an empty namespace the root has no xmlns attribute, which keeps the expected texts short.
  TestTabellen tabellen;
  tabellen.datenart.rootElementName = "R";
  tabellen.datenart.dvlNamespace = "";
  return tabellen;
}

std::string write(const TestTabellen& tabellen, const IDaten& daten, const Referenzen* referenzen = nullptr) {
  // What `build` returns lives until the end of this expression, so the writer is used here and
  // not handed out.
  return TXMLWriter(*tabellen.build()).write(daten, nullptr, referenzen, {});
}

TEST(TXMLWriter, WritesFieldsThenGroupsInTheModelsOrder) {
  // The fields are given out of order on purpose. The output follows the model: Name, Bio and
  // Telefon come before the group Acker, and occurrences go by index. The values of Notiz and
  // Lager do not appear at all.
  const TestDaten daten{{"/Anlage/Titel", "T"},
                        {"/Hof/Acker[2]/Kennung", "b"},
                        {"/Hof/Acker[1]/Ernte/Menge", "5"},
                        {"/Hof/Acker[1]/Kennung", "a"},
                        {"/Hof/Telefon[2]", "2"},
                        {"/Hof/Telefon[1]", "1"},
                        {"/Hof/Bio", "X"},
                        {"/Hof/Name", "N"},
                        {"/Hof/Notiz", "transient"},
                        {"/Hof/Lager", "container"}};
  EXPECT_EQ(write(plainTabellen(), daten),
            R"(<R version="2023"><Hof><Name>N</Name><Bio>X</Bio><Telefon>1</Telefon><Telefon>2</Telefon>)"
            "<Acker><Kennung>a</Kennung><Ernte><Menge>5</Menge></Ernte></Acker><Acker><Kennung>b</Kennung></Acker>"
            "</Hof><Anlage><Titel>T</Titel></Anlage></R>");
}

TEST(TXMLWriter, TheTopLevelGroupCanBeTheRoot) {
  TestTabellen tabellen = plainTabellen();
  // The level of Hof disappears, and its fields stand directly below R.
  tabellen.datenart.rootGroupLevelAsRoot = true;
  tabellen.datenart.dvlNamespace = "urn:a";
  tabellen.datenart.vzBasiert = false;
  tabellen.datenart.appVersion = "4";
  EXPECT_EQ(write(tabellen, TestDaten{{"/Hof/Name", "N"}}), R"(<R xmlns="urn:a" version="4"><Name>N</Name></R>)");
  // A value that is not written still leaves a complete root, with a start and an end tag.
  EXPECT_EQ(write(tabellen, TestDaten{{"/Hof/Notiz", "transient"}}), R"(<R xmlns="urn:a" version="4"></R>)");
}

TEST(TXMLWriter, EscapesValuesOnRequest) {
  const TXMLWriter writer(testDatenart());
  const TestDaten daten{{"/Hof/Name", "<'&\">"}};
  // All five special characters are replaced, including the quotes, which element text would not
  // require.
  EXPECT_THAT(writer.write(daten, nullptr, {.escapeWerte = true}), HasSubstr("<Name>&lt;&apos;&amp;&quot;&gt;</Name>"));
  EXPECT_THAT(writer.write(daten, nullptr, {.escapeWerte = false}), HasSubstr("<Name><'&\"></Name>"));
}

TEST(TXMLWriter, WritesReferencesOnlyForAnAnnotatedDataType) {
  const TestDaten daten{{"/Hof/Name", "N"}, {"/Hof/Bio", "X"}};
  Referenzen referenzen;
  referenzen.rabeId = "r&";
  referenzen.verifikationsId = "v";
  referenzen.ids.add({"/Hof/Name", "\"><"});
  TestTabellen tabellen = plainTabellen();
  const std::string plain = R"(<R version="2023"><Hof><Name>N</Name><Bio>X</Bio></Hof></R>)";
  // References need both an annotated data type and an object that holds them. This write lacks
  // the annotation, the next one the object, and only the third has both.
  EXPECT_EQ(write(tabellen, daten, &referenzen), plain);

  const MetaAnnotationDaten annotationen[] = {{"RABE_DV", ""}};
  tabellen.datenart.annotationen = annotationen;
  EXPECT_EQ(write(tabellen, daten), plain);
  // Bio has no identifier and so gets no attribute, not even an empty one. Identifiers are
  // escaped, since a quote would otherwise end the attribute.
  EXPECT_EQ(write(tabellen, daten, &referenzen),
            R"(<R version="2023" rabeId="r&amp;" verifikationsId="v"><Hof><Name referenzId="&quot;&gt;&lt;">N</Name>)"
            "<Bio>X</Bio></Hof></R>");
}

/// The plain tables with attachments on two levels: Nummer on the outer one, Titel on the inner one.
TestTabellen anhaengeTabellen(std::string_view schema) {
  TestTabellen tabellen = plainTabellen();
  tabellen.datenart.schemaSpecificationVersion = schema;
  tabellen.datenart.anhaengeNamespace = "urn:b";
  tabellen.container.push_back({.pfadName = "/Anhaenge"});
  tabellen.container.push_back({.pfadName = "/Anhaenge/Anhaenge"});
  // Moving two existing fields below the new containers gives each level one field, so a test can
  // fill either level or both.
  tabellen.getFeld("Titel").pfadName = "/Anhaenge/Anhaenge/Titel";
  tabellen.getFeld("Nummer").pfadName = "/Anhaenge/Nummer";
  return tabellen;
}

TEST(TXMLWriter, AttachmentsFollowTheMainPart) {
  // Schema 2.0 writes a single Anhaenge element with a namespace, whichever level holds the field.
  // Schema 1.8 keeps both levels and writes no namespace, although the tables contain one. The
  // main part is written even without any data.
  const struct {
    std::string_view schema;
    TestDaten daten;
    std::string xml;
  } cases[] = {
      {"2.0",
       {{"/Anhaenge/Anhaenge/Titel", "1"}},
       R"(<Anhaenge xmlns="urn:b" version="1"><Titel>1</Titel></Anhaenge>)"},
      {"2.0", {{"/Anhaenge/Nummer", "1"}}, R"(<Anhaenge xmlns="urn:b" version="1"><Nummer>1</Nummer></Anhaenge>)"},
      {"1.8",
       {{"/Anhaenge/Anhaenge/Titel", "1"}, {"/Anhaenge/Nummer", "2"}},
       R"(<Anhaenge version="1"><Nummer>2</Nummer><Anhaenge><Titel>1</Titel></Anhaenge></Anhaenge>)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(write(anhaengeTabellen(c.schema), c.daten), R"(<R version="2023"></R>)" + c.xml);
  }
}

TEST(TXMLWriter, RefusesAttachmentsBesideTheirInnerLevel) {
  // With schema 2.0 both levels share one element. A field of the outer level beside the inner
  // one, or a second inner occurrence, would have no place of its own there, so the writer refuses
  // both.
  const struct {
    TestDaten daten;
    const char* message;
  } cases[] = {
      {{{"/Anhaenge/Anhaenge/Titel", "1"}, {"/Anhaenge/Nummer", "2"}},
       "The given data holds more than the inner attachments (see /Anhaenge/Nummer)."},
      {{{"/Anhaenge/Anhaenge[1]/Titel", "1"}, {"/Anhaenge/Anhaenge[2]/Titel", "2"}},
       "The given data holds more than the inner attachments (see /Anhaenge/Anhaenge)."},
  };
  const auto tabellen = anhaengeTabellen("2.0");
  for (const auto& c : cases) {
    EXPECT_THAT([&] { write(tabellen, c.daten); }, ThrowsMessage<std::invalid_argument>(StrEq(c.message)));
  }
}

TEST(TXMLWriter, RefusesWhatADocumentCannotExpress) {
  const auto refuses = [](const char* message) { return ThrowsMessage<std::invalid_argument>(StrEq(message)); };
  const TXMLWriter writer(testDatenart());
  // Occurrences have no number in the document, so Telefon[2] without Telefon[1] would be read
  // back as the first. With gaps on several levels the outermost is named: Acker[3]/Ernte[2]
  // reports Acker. Kennung needs three indexes, for Hof, Acker and itself, and {1, 1} has only
  // two.
  const std::pair<RtExternalIdentifier, const char*> cases[] = {
      {occurrence("/Hof/Telefon[2]"), "The given data contains gaps (see /Hof/Telefon)."},
      {occurrence("/Hof/Acker[3]/Ernte[2]/Tag"), "The given data contains gaps (see /Hof/Acker)."},
      {occurrence("/Hof[2]/Name"), "The given data contains gaps (see /Hof)."},
      {occurrence("/Hof/Teich"), "The field identifier '/Hof/Teich' is not modelled in the meta data."},
      {{"Name", {1, 1}, kKeinUsb}, "The field identifier 'Name' is not modelled in the meta data."},
      {{"/Hof/Acker/Kennung", {1, 1}, kKeinUsb}, "The field identifier '/Hof/Acker/Kennung' has too few indexes."},
  };
  for (const auto& [feld, message] : cases) {
    // Fresh data for each case, so that no earlier value can cause the refusal.
    TestDaten daten;
    daten.setWert(feld, "1");
    EXPECT_THAT([&] { writer.write(daten, nullptr, {}); }, refuses(message));
  }

  const ZusatzDaten zusatz = {{"a", "b"}};
  // Both arguments are wrong here, and the message shows that `zusatzDaten` is checked first.
  EXPECT_THAT([&] { writer.write(TestDaten(), &zusatz, {.vorsatz = "v"}); },
              refuses("The parameter 'zusatzDaten' must be empty or null."));
  EXPECT_THAT([&] { writer.write(TestDaten(), nullptr, {.vorsatz = "v"}); },
              refuses("The parameter 'vorsatz' inside the parameter 'parameter' must be empty."));
  // The constructor itself throws, before any data is given.
  EXPECT_THAT([] { return TXMLWriter(testDatenart(Variante::kHModell)); },
              refuses("The given IMetaDatenartVZApp must not correspond to an H model."));
}

TEST(TXML, ADocumentSurvivesReadingSortingAndWriting) {
  // Without the root the paths start at /Hof, as they do in the model that sorter and writer use.
  const TXMLReader reader(/*rootInPath=*/false);
  Block original;
  original.read(R"(<Erntemeldung version="2023"><Hof>
      <Acker><Flaeche>9.5</Flaeche><Kennung>klein</Kennung></Acker>
      <Name>Müller &amp; Söhne</Name>
      <Acker><Flaeche>10</Flaeche><Ernte><Tag>01.09.2023</Tag></Ernte><Ernte><Tag>15.07.2023</Tag></Ernte></Acker>
    </Hof></Erntemeldung>)",
                reader);
  RecordingErgebnis ergebnis;
  const std::unique_ptr<IDaten> sorted = StandardSorter(testMeta()).sort(original.daten, ergebnis, nullptr);
  // Stops the test when nothing was sorted, because the pointer is dereferenced below. The texts
  // of the result then tell why.
  ASSERT_NE(sorted, nullptr) << testing::PrintToString(ergebnis.texts());

  const std::string xml = TXMLWriter(testDatenart()).write(*sorted, nullptr, {});
  // The writer puts Name before the groups, and the sorter has swapped the two Acker. The days are
  // in order of date: as text, 01.09.2023 would come before 15.07.2023.
  EXPECT_EQ(xml, R"(<Erntemeldung xmlns="http://quelt.example/test/ernte/v1" version="2023"><Hof>)"
                 "<Name>Müller &amp; Söhne</Name>"
                 "<Acker><Flaeche>10</Flaeche><Ernte><Tag>15.07.2023</Tag></Ernte><Ernte><Tag>01.09.2023</Tag></Ernte>"
                 "</Acker><Acker><Kennung>klein</Kennung><Flaeche>9.5</Flaeche></Acker></Hof></Erntemeldung>");
  Block again;
  // Compares with the sorted data and not with the original, whose occurrences had other indexes.
  EXPECT_EQ(again.read(xml, reader).werte(), describe(*sorted));
  EXPECT_TRUE(again.fehler.empty());
}

TEST(TXML, ValuesAndReferencesReadBackAsTheyWereWritten) {
  // A reader turns tab, LF and CR into blanks in an attribute, and CR LF and CR into LF everywhere.
  constexpr std::string_view kText = "a\tb\nc\rd\r\ne";
  TestTabellen tabellen = plainTabellen();
  const MetaAnnotationDaten annotationen[] = {{"RABE_DV", ""}};
  tabellen.datenart.annotationen = annotationen;
  const TestDaten daten{{"/Hof/Name", std::string(kText)}};
  Referenzen referenzen;
  referenzen.rabeId = referenzen.verifikationsId = kText;
  referenzen.ids.add({"/Hof/Name", std::string(kText)});

  const std::string xml = write(tabellen, daten, &referenzen);
  // An attribute needs references for tab, LF and CR. In element text only CR does, so there the
  // tab and the LF stay as they are.
  EXPECT_EQ(
      xml,
      R"(<R version="2023" rabeId="a&#9;b&#10;c&#13;d&#13;&#10;e" verifikationsId="a&#9;b&#10;c&#13;d&#13;&#10;e">)"
      "<Hof><Name referenzId=\"a&#9;b&#10;c&#13;d&#13;&#10;e\">a\tb\nc&#13;d&#13;\ne</Name></Hof></R>");
  Block gelesen;
  // The second argument is needed here, otherwise the identifiers would be dropped and the
  // comparisons below would fail.
  gelesen.read(xml, TXMLReader(/*rootInPath=*/false, /*keepIdentifiers=*/true));
  EXPECT_THAT(gelesen.werte(), ElementsAre("/Hof[1]/Name[1]=a\tb\nc\rd\r\ne"));
  EXPECT_EQ(gelesen.referenzen.rabeId, kText);
  EXPECT_EQ(gelesen.referenzen.verifikationsId, kText);
  EXPECT_EQ(gelesen.referenzen.ids.getWert(occurrence("/Hof/Name")), kText);
}

}  // namespace
}  // namespace quelt::test
