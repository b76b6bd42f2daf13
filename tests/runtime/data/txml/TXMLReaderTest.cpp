/*
 * Feeds small documents to TXMLReader and compares the stored values, findings, log lines and
 * exceptions with literal expectations. Most tests go through `Block`, which supplies the targets,
 * and describe a value as its path with an index at each level. Some documents are also read
 * through a TXMLReaderSession, which serves many documents in turn and has to give the same
 * results as a reader used once. The last two tests cover the input source and the transcoder on
 * their own.
 */
#include <gmock/gmock.h>

#include "runtime/base/Exceptions.h"
#include "runtime/data/txml/MemBufSequenceInputSource.h"
#include "runtime/data/txml/UniversalStringTranscoder.h"
#include "tests/runtime/data/txml/TXMLFixtures.h"
#include "tests/support/Repeat.h"

namespace quelt::test {
namespace {

using namespace torvelrules_46_0;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

using quelt::test::repeat;

TEST(TXMLReader, StoresLeavesByPathAndPosition) {
  // Text beside child elements is dropped, while a leaf keeps its blanks and line breaks. Prefixes
  // do not count, so n:Größe and Größe share one numbering. Nutzdaten adds no level and does not
  // split the text around it: 12 and 34 become 1234. A root Anhaenge of version 2 gets a second
  // level in its paths, but one below another element does not.
  const std::pair<std::string, Texts> cases[] = {
      {"<A><B>1</B><C>2</C><B>3</B></A>", {"/A[1]/B[1]=1", "/A[1]/B[2]=3", "/A[1]/C[1]=2"}},
      {"<A><G><B/></G><G><B/><B></B></G></A>", {"/A[1]/G[1]/B[1]=", "/A[1]/G[2]/B[1]=", "/A[1]/G[2]/B[2]="}},
      {"<A>x <B> 1\n</B> y<C/>z</A>", {"/A[1]/B[1]= 1\n", "/A[1]/C[1]="}},
      {"<A>a&amp;<!-- c --><![CDATA[<b>]]>&#x20AC;</A>", {"/A[1]=a&<b>€"}},
      {"<n:A xmlns:n='urn:n'><n:Größe>1</n:Größe><Größe>2</Größe></n:A>", {"/A[1]/Größe[1]=1", "/A[1]/Größe[2]=2"}},
      {"<?xml version='1.0' encoding='ISO-8859-15'?><A>\xA4\xFC</A>", {"/A[1]=€ü"}},
      {"<Nutzdaten><A><Nutzdaten><B>12<Nutzdaten/>34</B></Nutzdaten></A></Nutzdaten>", {"/A[1]/B[1]=1234"}},
      {"<!DOCTYPE A SYSTEM 'file:///etc/passwd'><A>1</A>", {"/A[1]=1"}},
      {"<Anhaenge version='1'><X/><X>b</X></Anhaenge>", {"/Anhaenge[1]/X[1]=", "/Anhaenge[1]/X[2]=b"}},
      {"<Anhaenge version='2'><X/><X>b</X></Anhaenge>",
       {"/Anhaenge[1]/Anhaenge[1]/X[1]=", "/Anhaenge[1]/Anhaenge[1]/X[2]=b"}},
      {"<A><Anhaenge version='2'><X/></Anhaenge></A>", {"/A[1]/Anhaenge[1]/X[1]="}},
  };
  const TXMLReaderSession session(TXMLReader(true));
  for (const auto& [xml, werte] : cases) {
    SCOPED_TRACE(xml);
    EXPECT_EQ(Block().read(xml).werte(), werte);
    // The session is shared by all cases, so a difference from the line above points to something
    // kept from an earlier document.
    EXPECT_EQ(Block().read(xml, session).werte(), werte);
  }
}

TEST(TXMLReader, KeepsCharactersWholeAcrossTheParsersBuffers) {
  // An emoji takes two UTF-16 units. The single x makes each pair start at an odd position, so a
  // buffer with an even number of units, filled from the start of the text, would end in the
  // middle of a pair.
  const std::string wert = "x" + repeat("😀", 600'000);
  // A plain comparison keeps a failure from printing two texts of 2.4 million bytes each.
  EXPECT_TRUE(Block().read("<A>" + wert + "</A>").daten.getWert(occurrence("/A")) == wert);
}

TEST(TXMLReader, SettingsDecideTheRootsPartInPathsAndTheDataKind) {
  const struct {
    TXMLReader reader;
    std::string xml;
    std::string art;
    Texts werte;
  } cases[] = {
      {TXMLReader(true), "<A><B/></A>", "A", {"/A[1]/B[1]="}},
      {TXMLReader(false), "<A><B/><B/></A>", "A", {"/B[1]=", "/B[2]="}},
      {TXMLReader(false), "<A>1</A>", "A", {}},
      {{"Art", "", true, "R", false, false}, "<A><B/></A>", "Art", {"/R[1]/B[1]="}},
      {{"Art", "", true, "R", false, false}, "<Anhaenge art=''/>", "", {"/Anhaenge[1]="}},
      {{"Art", "", false, "R", false, false}, "<A><B/></A>", "A", {"/B[1]="}},
      {{"Art", "E", false, "", false, false}, "<A><B/></A>", "Art", {"/B[1]="}},
      {{"", "", true, "", true, false}, "<A art='X'>1</A><A>2</A>", "X", {"/A[1]=1", "/A[2]=2"}},
  };
  // A value of the root itself has no path once the root's part is left out, so "<A>1</A>" yields
  // nothing with TXMLReader(false). In the last case two roots follow each other and are numbered
  // like siblings, and the data kind X from the first one stays although the second has no art
  // attribute.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    Block block;
    EXPECT_EQ(block.read(c.xml, c.reader).werte(), c.werte);
    EXPECT_EQ(block.steuerung.art, c.art);
  }
}

TEST(TXMLReader, ReportsMissingVersionsAndStrayAttributes) {
  constexpr Lesefehler version = Lesefehler::kVersionNichtGesetzt;
  constexpr Lesefehler stray = Lesefehler::kUngueltigeAttributeVorhanden;
  constexpr Lesefehler anhaenge = Lesefehler::kAnhaengeVersionNichtGesetzt;
  const struct {
    std::string xml;
    LesefehlerListe fehler;
    std::string versionen;
  } cases[] = {
      {"<A version='7' art='x' rabeId='' verifikationsId='v' xmlns='urn:a' i:schemaLocation='urn:a file:///etc/passwd'"
       " xmlns:i='http://www.w3.org/2001/XMLSchema-instance'><B alias='' referenzId='r'/></A>",
       {},
       "7/"},
      {"<A/>", {version}, "/"},
      {"<A version='' alias='a'/>", {version, stray}, "/"},
      {"<A version='7'><B x='1' y='2'/><C alias='a' version='7'/></A>", {stray, stray}, "7/"},
      {"<A version='7'><Anhaenge version='2'/></A>", {}, "7/2"},
      {"<A version='7'><Anhaenge version='2' alias='a'/></A>", {stray}, "7/"},
      {"<A version='7'><Anhaenge version='' x='1'/></A>", {anhaenge}, "7/"},
      {"<Anhaenge/>", {version, anhaenge}, "/"},
  };
  // An element adds at most one finding for its attributes, however many are stray: x and y on B
  // count once. An empty version is reported like an absent one. A stray alias on Anhaenge also
  // keeps its version from being stored, which leaves "7/" instead of "7/2".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    Block block;
    // The comparison includes the order, so a missing version has to come before the stray
    // attributes of the same element.
    EXPECT_EQ(block.read(c.xml).fehler, c.fehler);
    EXPECT_EQ(block.steuerung.version + '/' + block.steuerung.anhaengeVersion, c.versionen);
  }
}

// A document may consist of little else than elements that each add a finding, so the findings must stay lighter than
// the elements.
TEST(TXMLReader, KeepsManyFindingsInLessMemoryThanTheirElements) {
  constexpr std::size_t kElements = 10'000;
  const std::string xml = "<A version='7'>" + repeat("<U a=''/>", kElements) + "</A>";
  const LesefehlerListe fehler = Block().read(xml).fehler;
  EXPECT_EQ(fehler, LesefehlerListe(kElements, Lesefehler::kUngueltigeAttributeVorhanden));
  // The text has 10,000 * 9 + 19 = 90,019 bytes, which allows 22,504 bytes for the findings. Two
  // bytes for each would fit, four would not. The capacity is measured because reserved space
  // takes memory too.
  EXPECT_LE(fehler.capacity() * sizeof(Lesefehler), xml.size() / 4);
}

TEST(TXMLReader, AliasesAndReferencesBelongToTheirOwnLeaf) {
  const std::string xml =
      "<A rabeId='R' verifikationsId='V'><B alias='b' referenzId='1'>x<Nutzdaten alias='other' referenzId='9'/></B>"
      "<G alias='g' referenzId='2'><Anhaenge version='1'/><C/></G></A>";
  Block kept;
  // The second argument turns on the references. G has children and is no leaf, so its alias and
  // reference are dropped, as are those of the Nutzdaten inside B.
  kept.read(xml, TXMLReader(true, true));
  EXPECT_THAT(describe(kept.aliase), ElementsAre("/A[1]/B[1]=b"));
  EXPECT_THAT(describe(kept.referenzen.ids), ElementsAre("/A[1]/B[1]=1"));
  EXPECT_EQ(kept.referenzen.rabeId + kept.referenzen.verifikationsId, "RV");

  // Without that argument even the two identifiers on the root are ignored.
  Block dropped;
  EXPECT_THAT(describe(dropped.read(xml).referenzen.ids), IsEmpty());
  EXPECT_EQ(dropped.referenzen.rabeId + dropped.referenzen.verifikationsId, "");
}

TEST(TXMLReader, LogsFieldNamesButNoValues) {
  Block block;
  // Must be set before the read, because the lines are written while it runs.
  block.logger.debugEnabled = true;
  EXPECT_THAT(block.read("<A version='7'><B>secret</B></A>").logger.lines,
              ElementsAre("debug: Fuege Element '/A/B' mit Indices [1,1] und Wert hinzu.",
                          R"(debug: Ergebnis des tXML-Readers (A_7): <Testfall aktiv="ja" nr="0" beschreibung=")"
                          R"(Datenartversion laut tXML-Reader: A-7" methodName="checkAll"><Daten>)"
                          R"(<Feld name="/[]/A[1]/B[1]"/></Daten><Ergebnis></Ergebnis></Testfall>)"));
  // With debug output off nothing is logged, although this document lacks a version and therefore
  // adds a finding.
  EXPECT_THAT(Block().read("<A/>").logger.lines, IsEmpty());
}

TEST(TXMLReader, MalformedTextThrowsAndKeepsWhatWasRead) {
  Block block;
  EXPECT_THAT([&] { block.read(""); },
              ThrowsMessage<std::runtime_error>(StrEq("Die uebergebenen Nutzdaten duerfen nicht leer sein")));
  // B is complete before the fault appears, so its value has been stored by the time the exception
  // leaves the reader.
  EXPECT_THAT([&] { block.read("<A><B>1</B><C></A>"); },
              ThrowsMessage<XMLException>(StrEq("Fehler beim Parsen des tXMLs: expected end of tag 'C'")));
  EXPECT_THAT(block.werte(), ElementsAre("/A[1]/B[1]=1"));
  // Only the second read logged an error. The empty text was refused without a line.
  EXPECT_THAT(block.logger.lines, ElementsAre("error: expected end of tag 'C'"));
}

TEST(TXMLReader, RefusesDocumentsThatCouldExhaustTheMachine) {
  // Each case is meant to meet its own limit. Nested a elements add two bytes of path per level,
  // so they pass 1024 bytes after 512 levels. Nutzdaten adds nothing to the path and needs a limit
  // on depth. The 400 levels with three namespaces each reach only 800 bytes of path, but 1200
  // open declarations.
  const std::pair<std::string, std::string> cases[] = {
      {"<!DOCTYPE A [<!ENTITY a 'x'><!ENTITY b '&a;&a;'>]><A>&b;</A>", "Entitaeten"},
      {"<!DOCTYPE A [<!ENTITY a SYSTEM 'file:///etc/passwd'>]><A>&a;</A>", "Entitaeten"},
      {"<!DOCTYPE A [<!ENTITY % a SYSTEM 'file:///etc/passwd'>%a;]><A/>", "Entitaeten"},
      {"<!DOCTYPE A [<!ATTLIST A version CDATA '1'>]><A/>", "Attributlisten"},
      {repeat("<a>", 100'000), "laenger als 1024 Bytes"},
      {'<' + std::string(1024, 'a') + "/>", "laenger als 1024 Bytes"},
      {repeat("<Nutzdaten>", 100'000), "zu tief"},
      {repeat("<a xmlns:x='u' xmlns:y='u' xmlns:z='u'>", 400), "zu viele Namensraeume"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first.substr(0, 80));
    EXPECT_THAT([&] { Block().read(c.first); }, ThrowsMessage<XMLException>(HasSubstr(c.second)));
  }
  // The slash counts as well: 1023 letters make a path of exactly 1024 bytes, which is still
  // accepted.
  EXPECT_EQ(Block().read('<' + std::string(1023, 'a') + "/>").werte().size(), 1U);
  // These 4000 declarations are allowed because each one ends with its element, so few are open at
  // the same time.
  EXPECT_EQ(Block().read("<A>" + repeat("<B xmlns='u'/><C xmlns='u'></C>", 2000) + "</A>").werte().size(), 4000U);
}

TEST(TXMLReader, LackOfMemoryIsNotBlamedOnTheDocument) {
  struct FailingDaten : TestDaten {
    void setWert(const IIdentifier&, const std::string& wert) override {
      // The value picks the failure: "memory" stands for a lack of memory, which must pass through
      // unchanged. Any other value raises an error that the reader has to turn into an
      // XMLException with a fixed text, without the word "other".
      if (wert == "memory") throw std::bad_alloc();
      throw std::logic_error("other");
    }
  } daten;
  Block block;
  const auto read = [&](std::string_view xml) {
    TXMLReader(true).read(xml, {block.steuerung, daten}, block.logger, block.fehler);
  };
  EXPECT_THROW(read("<A>memory</A>"), std::bad_alloc);
  EXPECT_THAT([&] { read("<A/>"); },
              ThrowsMessage<XMLException>(StrEq("Fehler beim Parsen des tXMLs: Unexpected Exception\n")));
}

TEST(TXMLReaderSession, NoDocumentInfluencesTheNext) {
  // The order of the documents matters, since each sets up something the next must not see: the
  // line break rules of XML 1.1, the prefix n, a document type. The last one follows a failed read
  // and must still succeed.
  const TXMLReaderSession session(TXMLReader(true));
  // XML 1.1 reads U+0085 as a line break, and permits the reference to U+0001.
  EXPECT_THAT(Block().read("<?xml version='1.1'?><A>\xC2\x85&#1;</A>", session).werte(), ElementsAre("/A[1]=\n\1"));
  EXPECT_THAT(Block().read("<A xmlns:n='urn:n'>\xC2\x85</A>", session).werte(), ElementsAre("/A[1]=\xC2\x85"));
  EXPECT_THROW(Block().read("<n:A/>", session), XMLException);
  EXPECT_THAT(Block().read("<!DOCTYPE A SYSTEM 'a.dtd'><A/>", session).werte(), ElementsAre("/A[1]="));
  EXPECT_THROW(Block().read("<A>&unknown;</A>", session), XMLException);
  EXPECT_THAT(Block().read("<A>1</A>", session).werte(), ElementsAre("/A[1]=1"));
}

TEST(MemBufSequence, DeliversItsBuffersAsOneStream) {
  MemBufSequenceInputSource source(u"");
  // The empty buffer in the middle must not end the stream, because a count of 0 tells the reader
  // that no more data will come.
  for (const char* buffer : {"<A>", "", "x", "</A>"}) source.addBuffer(buffer);
  const std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
  Texts pieces;
  XMLByte bytes[3];
  while (const XMLSize_t count = stream->readBytes(bytes, 3)) pieces.emplace_back(bytes, bytes + count);
  // A read goes on into the next buffer until its three bytes are full, so the second piece joins
  // "x" with "</". Only the last piece is shorter.
  EXPECT_THAT(pieces, ElementsAre("<A>", "x</", "A>"));
  EXPECT_EQ(stream->curPos(), 8U);
}

TEST(UniversalStringTranscoder, ConvertsBothWays) {
  UniversalStringTranscoder transcoder;
  // The characters take one, two, three and four bytes in UTF-8, and the emoji needs a surrogate
  // pair in UTF-16.
  EXPECT_EQ(transcoder.transcode(u"Grüße €😀"), "Grüße €😀");
  EXPECT_EQ(transcoder.transcode("Grüße €😀"), u"Grüße €😀");
  // The cast selects the overload for XMLCh, for which null gives an empty text.
  EXPECT_EQ(transcoder.transcode(static_cast<const XMLCh*>(nullptr)), "");
}

}  // namespace
}  // namespace quelt::test
