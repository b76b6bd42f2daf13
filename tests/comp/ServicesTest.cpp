/*
 * Tests reading the user data blocks of a transfer document, listing open enumerations as XML, and
 * naming the year or version of a rule set. Most tests pass a document through readNutzdaten,
 * which either leaves its blocks in the request or returns a failure code, logs the reason and
 * leaves no blocks there. Results are therefore checked in three places: the returned code, the
 * blocks or output text, and the log lines that the fixture collects. Tests that read several
 * documents clear the log in between, so that a line from an earlier one cannot satisfy a later
 * check.
 */
#include <malloc.h>

#include "comp/queltyxo2/data/YXOErklDaten.h"
#include "comp/queltyxo2/services/PluginInfo.h"
#include "comp/queltyxo2/services/SelectListService.h"
#include "comp/queltyxo2/services/TransferDocument.h"
#include "runtime/data/txml/TXMLReader.h"
#include "tests/comp/HostedTest.h"
#include "tests/support/Repeat.h"
#include "util/Strings.h"

namespace quelt::test {
namespace {

using namespace yxo2;
using namespace testing;
using namespace std::string_literals;
using enum ResultCode;

class TransferDocumentTest : public HostedTest {
 protected:
  ResultCode read(const std::string& blocks, BlockKind kind = BlockKind::kPlain) {
    return readDocument("<Torvel><DatenTeil>" + blocks + "</DatenTeil></Torvel>", kind);
  }

  // The emplace destroys the previous request, so a reference obtained from block must not be used
  // after another read.
  ResultCode readDocument(std::string transferDocument, BlockKind kind = BlockKind::kPlain) {
    document = std::move(transferDocument);
    return readNutzdaten(hostContext, reading.emplace(document), reader, kind);
  }

  // Counts from 0, while paths and log lines count blocks from 1: block(1) is Nutzdatenblock[2].
  // Call it only after a read that returned kOk, since a failed one leaves no list to look into.
  const YXODaten& block(std::size_t index) { return YXONutzdatenListe::of(*reading)->at(index); }

  // Has no header and no art attribute, so it shows what a block falls back to; the alias matters
  // only to the test of declaration cases.
  const std::string kBareBlock =
      "<Nutzdatenblock><Nutzdaten><Hof version='1'><Name "
      "alias='k1'>N</Name><Bio>X</Bio></Hof></Nutzdaten></Nutzdatenblock>";
  const rules::TXMLReader txmlReader{true};
  // A pointer rather than the reader itself, so that a test can pass null.
  const rules::IXMLReader* reader = &txmlReader;
  // Declared before reading and hence destroyed after it, so the text outlives a request that
  // refers to it.
  std::string document;
  std::optional<host::Request> reading;
};

TEST_F(TransferDocumentTest, FillsEachBlockFromItsHeaderAndUserData) {
  ASSERT_EQ(read(kBareBlock + R"(<Nutzdatenblock>
      <NutzdatenHeader version="11">
        <NutzdatenTicket>A&amp;B</NutzdatenTicket> <Empfaenger id="F"> 9198</Empfaenger>
        <Hersteller><ProduktName>P</ProduktName><ProduktVersion>2</ProduktVersion></Hersteller>
        <DatenLieferant>D</DatenLieferant>
        <Zusatz><Info>a</Info><Info>b</Info></Zusatz><Zusatz><Info>c</Info></Zusatz>
      </NutzdatenHeader>
      <Nutzdaten><Hof art="Ernte" version="2023"><Name>Lindenhof</Name></Hof></Nutzdaten>
    </Nutzdatenblock>)"),
            kOk);
  const auto header = [](const YXODaten& b) {
    return std::vector<std::string_view>{b.getNutzdatenTicket(), b.getHeaderVersion(),  b.getNutzdatenVersion(),
                                         b.getNutzdatenArt(),    b.getEmpfaengerId(),   b.getEmpfaenger(),
                                         b.getProduktName(),     b.getProduktVersion(), b.getDatenLieferant()};
  };
  // Without a header its fields are empty, and without an art attribute the name of the root
  // element, Hof, serves as the Art.
  EXPECT_THAT(header(block(0)), ElementsAre("", "", "1", "Hof", "", "", "", "", ""));
  // Entities are resolved, but the space before 9198 is kept: header texts are not trimmed.
  EXPECT_THAT(header(block(1)), ElementsAre("A&B", "11", "2023", "Ernte", "F", " 9198", "P", "2", "D"));
  EXPECT_THAT(block(1).getZusatzInfos(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(describe(block(1)), ElementsAre("/Hof[1]/Name[1]=Lindenhof"));
  // The path leads through the whole transfer document, so it includes the position of the block,
  // here the second.
  EXPECT_EQ(block(1).getPfadText(occurrence("/Hof")), "/Torvel[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/Hof[1]");
  // One report comes before the first block and one follows for each block, which makes three for
  // two blocks.
  EXPECT_THAT(progress, ElementsAre("10: 0/2", "10: 1/2", "10: 2/2"));
}

TEST_F(TransferDocumentTest, AliasesBecomeTheKennnummernOfADeclarationCase) {
  ASSERT_EQ(read(kBareBlock, BlockKind::kDeclaration), kOk);
  EXPECT_EQ(block(0).getPrivateKennnummer(occurrence("/Hof/Name")), "k1");
  // An element without an alias gives an empty text, not an error.
  EXPECT_EQ(block(0).getPrivateKennnummer(occurrence("/Hof/Bio")), "");
}

TEST_F(TransferDocumentTest, AFailureInALaterBlockLeavesTheRequestWithoutBlocks) {
  // The first block is always readable and the second one fails, each time in another way. An
  // empty Nutzdaten element ends as kUnknownFailure, unlike a missing one or one that holds only
  // text, which count as unreadable XML. The expected lines are only the beginnings of the logged
  // ones.
  const struct {
    std::string content;
    ResultCode result;
    const char* line;
  } kCases[] = {
      {"<Nutzdaten/><Nutzdaten/>", kSeveralUserDataElements,
       "4 Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
      {"", kUnreadableXml, "4 Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden"},
      {"<Nutzdaten/>", kUnknownFailure,
       "4 Laufzeitfehler aufgetreten, Nachricht: Die uebergebenen Nutzdaten duerfen nicht leer sein"},
      {"<Nutzdaten>text</Nutzdaten>", kUnreadableXml, "4 XMLException aufgetreten, Nachricht: Fehler beim Parsen"},
      {"<Nutzdaten><Hof/></Nutzdaten>", kUnreadableXml, "4 Einlesefehler: Code versionNichtGesetzt; Text \"Es"},
  };
  for (const auto& [content, result, line] : kCases) {
    SCOPED_TRACE(content);
    log.clear();
    EXPECT_EQ(read(kBareBlock + "<Nutzdatenblock>" + content + "</Nutzdatenblock>"), result);
    EXPECT_THAT(log, Contains(StartsWith(line)));
    // The exit line must come last on failures too, including those reported as exceptions.
    EXPECT_EQ(log.back(), "2 }} Ausstieg >>quelt::yxo2::readNutzdaten<<");
    // The first block was fine, yet it is not handed over on its own: a request gets all its
    // blocks or none.
    EXPECT_EQ(reading->getNutzdaten(), nullptr);
  }
  // Comes after the loop because the reader stays null for the rest of the test.
  reader = nullptr;
  EXPECT_EQ(read(kBareBlock), kNoReader);
}

// Each offending element of a block, however many there are, gets its own line.
TEST_F(TransferDocumentTest, LogsEveryReadingErrorWithItsCodeAndTextInTheOrderFound) {
  const std::string stray =
      R"(4 Einlesefehler: Code ungueltigeAttributeVorhanden; Text "Es existieren XML-Elemente mit zusätzlichen )"
      R"(ungültigen Attributen.")";
  const std::string anhaenge =
      R"(4 Einlesefehler: Code anhaengeVersionNichtGesetzt; Text "Es wurde keine Version für den Vordruck Anhaenge )"
      R"(gesetzt.")";
  constexpr std::size_t kRepeats = 1000;
  // The root has two errors, a missing version and a stray attribute, and each repeat adds two
  // more, one for Bio and one for Anhaenge: 2 + 2 * 1000 = 2002, the number in the summary line.
  const std::string userData = "<Hof x=''>" + repeat("<Bio x=''/><Anhaenge/>", kRepeats) + "</Hof>";
  EXPECT_EQ(read("<Nutzdatenblock><Nutzdaten>" + userData + "</Nutzdaten></Nutzdatenblock>"), kUnreadableXml);

  std::vector<std::string> expected = {
      "4 Das Einlesen durch den YXO-Reader hat 2002 Fehler geliefert: ",
      R"(4 Einlesefehler: Code versionNichtGesetzt; Text "Es wurde keine Versioninformation für die Datenart gesetzt.")",
      stray};
  for (std::size_t i = 0; i < kRepeats; ++i) expected.insert(expected.end(), {stray, anhaenge});
  std::vector<std::string> errors;
  // Entry, exit and progress lines share the log, so only lines with the prefix of the errors are
  // compared, in full and in order.
  std::ranges::copy_if(log, std::back_inserter(errors), [](const std::string& line) { return line.starts_with("4 "); });
  EXPECT_EQ(errors, expected);
}

// A root with a second attribute in the schema instance's namespace has no unknown ones.
TEST_F(TransferDocumentTest, UserDataInheritTheNamespacesInScope) {
  constexpr std::string_view kInstance = "xmlns:s='http://www.w3.org/2001/XMLSchema-instance'";
  // The helper closes h:Hof itself, so start has to open exactly that element. Its h:Name needs
  // the prefix h in every case.
  const auto withRoot = [](std::string_view around, std::string_view start) {
    return "<Torvel " + std::string(around) + "><DatenTeil><Nutzdatenblock><Nutzdaten>" + std::string(start) +
           "<h:Name>N</h:Name></h:Hof></Nutzdaten></Nutzdatenblock></DatenTeil></Torvel>";
  };
  // In the second case a comment and a processing instruction hold text that looks like a tag, and
  // the root's tag has a quoted bracket: neither may be mistaken for the start or end of that tag.
  // The third has similar text in a CDATA section and uses the prefix g only below the root. The
  // fourth and fifth declare s twice, and the inner declaration must win: bound to urn:s,
  // s:schemaLocation is an unknown attribute, while bound to the schema instance it is accepted.
  const std::tuple<std::string, ResultCode, std::string> kCases[] = {
      {withRoot("xmlns:h='urn:h'", "<h:Hof version='1'>"), kOk, ""},
      {withRoot(std::string(kInstance) + " xmlns:h='urn:h' xmlns='urn:d'",
                "<!-- <h:Alt> --><?p <h:Alt?>\n<h:Hof art='>' version='1'\ts:schemaLocation='urn:a'>"),
       kOk, ""},
      {withRoot("xmlns:h='urn:h' xmlns:g='urn:g'", "<h:Hof version='1'><h:Bio><![CDATA[<a b=']]></h:Bio><g:Bio/>"), kOk,
       ""},
      {withRoot(std::string(kInstance) + " xmlns:h='urn:h'",
                "<h:Hof xmlns:s='urn:s' version='1' s:schemaLocation='urn:a'>"),
       kUnreadableXml, "4 Einlesefehler: Code ungueltigeAttributeVorhanden;"},
      {withRoot("xmlns:s='urn:s' xmlns:h='urn:h'",
                "<h:Hof " + std::string(kInstance) + " version='1' s:schemaLocation='urn:a'>"),
       kOk, ""},
      {withRoot("xmlns:h='urn:" + std::string(1000, 'h') + "'", "<h:Hof version='1'>"), kOk, ""},
  };
  for (const auto& [transferDocument, result, line] : kCases) {
    SCOPED_TRACE(transferDocument);
    log.clear();
    // Must stop the test on a mismatch, because the check below looks into a block that a failed
    // read would not have left.
    ASSERT_EQ(readDocument(transferDocument), result);
    if (result == kOk) {
      EXPECT_THAT(describe(block(0)), Contains("/Hof[1]/Name[1]=N"));
    } else {
      EXPECT_THAT(log, Contains(StartsWith(line)));
    }
  }
}

// Each block takes in what it uses, and what all of them take in together must not outweigh the document.
TEST_F(TransferDocumentTest, TheBlocksOfADocumentTakeInNoMoreDeclarationsThanItHas) {
  // At about 1000 characters, this one name outweighs the rest of a document with two small
  // blocks, so taking it in twice is already too much.
  const std::string longName = "urn:" + std::string(1000, 'h');
  const auto blocks = [](std::string_view userData, int count) {
    std::string all;
    for (int block = 0; block < count; ++block) {
      all += "<Nutzdatenblock><Nutzdaten>" + std::string(userData) + "</Nutzdaten></Nutzdatenblock>";
    }
    return all;
  };
  const auto document = [&](std::string_view userData, int count) {
    return "<Torvel xmlns:h='" + longName + "'><DatenTeil>" + blocks(userData, count) + "</DatenTeil></Torvel>";
  };
  constexpr std::string_view kUsing = "<h:Hof version='1'><h:Name>N</h:Name></h:Hof>";
  constexpr std::string_view kDeclaring = "<h:Hof version='1' xmlns:h='urn:h'><h:Name>N</h:Name></h:Hof>";
  constexpr std::string_view kDeclaringWithin = "<Hof version='1'><h:Name xmlns:h='urn:h'>N</h:Name></Hof>";
  EXPECT_EQ(readDocument(document(kUsing, 1)), kOk);
  // These hundred blocks declare h themselves, on the root or on the element that uses it. They
  // need nothing from above; if each took in the long name regardless, that would be about 100,000
  // characters and the read would fail.
  EXPECT_EQ(readDocument(document(kDeclaring, 100)), kOk);
  EXPECT_EQ(readDocument(document(kDeclaringWithin, 100)), kOk);
  EXPECT_THAT(describe(block(99)), Contains("/Hof[1]/Name[1]=N"));

  log.clear();
  // One block with the same user data was accepted above, so it is the sum over the blocks that
  // counts, and the log names the block that exceeds it.
  EXPECT_EQ(readDocument(document(kUsing, 2)), kUnreadableXml);
  EXPECT_THAT(log, Contains("4 Die Namensraeume ueber den Nutzdaten des 2. Nutzdatenblocks sind zu lang"));
}

// Names are read without their namespace, so a default one changes nothing, however long it is.
TEST_F(TransferDocumentTest, UserDataLeaveTheDefaultNamespaceBehind) {
  ASSERT_EQ(readDocument("<Torvel xmlns='urn:" + std::string(100, 'd') +
                         "'><DatenTeil><Nutzdatenblock><Nutzdaten><Hof version='1'><Name>N</Name></Hof></Nutzdaten>"
                         "</Nutzdatenblock></DatenTeil></Torvel>"),
            kOk);
  EXPECT_THAT(describe(block(0)), Contains("/Hof[1]/Name[1]=N"));
}

// Both blocks have the same user data, but s means the schema instance only in the first. In the
// second it falls back to urn:s from the root, which makes the attribute unknown; a declaration
// carried over from the first block would let the read succeed.
TEST_F(TransferDocumentTest, TheUserDataOfABlockInheritNothingFromAnother) {
  constexpr std::string_view kUserData = "<Hof version='1' s:schemaLocation='urn:a'><Name>N</Name></Hof>";
  const std::string blocks = "<Nutzdatenblock xmlns:s='http://www.w3.org/2001/XMLSchema-instance'><Nutzdaten>" +
                             std::string(kUserData) + "</Nutzdaten></Nutzdatenblock><Nutzdatenblock><Nutzdaten>" +
                             std::string(kUserData) + "</Nutzdaten></Nutzdatenblock>";
  EXPECT_EQ(readDocument("<Torvel xmlns:s='urn:s'><DatenTeil>" + blocks + "</DatenTeil></Torvel>"), kUnreadableXml);
  // Shows that the reading got as far as the second block, so the error does not stem from the
  // first.
  EXPECT_THAT(log, Contains("1 nutzdatenIdx=2"));
  EXPECT_THAT(log, Contains(StartsWith("4 Einlesefehler: Code ungueltigeAttributeVorhanden;")));
}

/// Keeps the data part that the module hands over.
class DataPartRequest final : public iface::IRequest {
 public:
  explicit DataPartRequest(std::string_view document) : request_(document) {}

  std::string_view getTransferDocument() const override { return request_.getTransferDocument(); }
  iface::IControlData& getControlData() override { return request_.getControlData(); }
  iface::INutzdaten* getNutzdaten() override { return request_.getNutzdaten(); }
  void setNutzdaten(std::unique_ptr<iface::INutzdaten> nutzdaten) override {
    request_.setNutzdaten(std::move(nutzdaten));
  }
  // Copies the characters, so the text stays valid after the call even if the view's source does
  // not.
  void setDataPart(std::string_view dataPart) override { dataPart_ = dataPart; }

  const std::string& getDataPart() const { return dataPart_; }

 private:
  host::Request request_;
  std::string dataPart_;
};

// The text between the DatenTeil tags must arrive unchanged: line breaks, the comment and the
// unresolved entity stay, and the declarations of h and g from the elements above are not added.
TEST_F(TransferDocumentTest, HandsOverTheDataPartAsItStands) {
  constexpr std::string_view kDocument =
      "<Torvel xmlns='urn:t' xmlns:h='urn:h'><DatenTeil xmlns:g='urn:g'>\r\n<Nutzdatenblock xmlns:f='urn:f'>"
      "<Nutzdaten><h:Hof version='1' g:x='&amp;'><!--c--><h:Name>N</h:Name></h:Hof></Nutzdaten></Nutzdatenblock>"
      "</DatenTeil></Torvel>";
  DataPartRequest request(kDocument);
  // The attribute g:x makes the user data unreadable, yet the data part is still handed over.
  EXPECT_EQ(readNutzdaten(hostContext, request, reader, BlockKind::kPlain), kUnreadableXml);
  EXPECT_EQ(request.getDataPart(),
            "\r\n<Nutzdatenblock xmlns:f='urn:f'><Nutzdaten><h:Hof version='1' g:x='&amp;'><!--c--><h:Name>N</h:Name>"
            "</h:Hof></Nutzdaten></Nutzdatenblock>");
  EXPECT_THAT(log, Contains(StartsWith("4 Einlesefehler: Code ungueltigeAttributeVorhanden;")));
}

// A document of a few megabytes may hold tens of thousands of blocks of a few bytes, all kept until the result is
// written: each must cost little more than its size, rather than the room for the many fields of a large one. That
// holds for a block without a header, and for one with an unknown occurrence or a handful, or a row past the last.
TEST_F(TransferDocumentTest, ABlockOfAFewBytesKeepsLittleMemory) {
  constexpr std::size_t kBlocks = 2000;
  const struct {
    std::string_view header;
    std::string_view userData;
    // Expected number of occurrences that the metadata have no place for. In the third shape that
    // is the second Name, and in the last the six b but not the element around them.
    std::size_t unread;
  } kShapes[] = {
      {.header = "<NutzdatenHeader version='11'><Empfaenger id='F'>9198</Empfaenger></NutzdatenHeader>",
       .userData = "<Unbekannt version='1'/>",
       .unread = 1},
      {.header = "", .userData = "<Unbekannt version='1'/>", .unread = 1},
      {.header = "", .userData = "<Hof version='1'><Name>N</Name><Name>M</Name></Hof>", .unread = 1},
      {.header = "", .userData = "<a version='1'><b/><b/><b/><b/><b/><b/></a>", .unread = 6},
  };
  // Discards the log lines, which would otherwise pile up between the two measurements and count
  // as memory of the blocks.
  const host::LogScope quiet(iface::LogLevel::kError, [](iface::LogLevel, std::string_view) {});
  const rules::IMetaDataValidierung& meta = testMeta();
  for (const auto& shape : kShapes) {
    std::string blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
      blocks += "<Nutzdatenblock>" + std::string(shape.header) + "<Nutzdaten>" + std::string(shape.userData) +
                "</Nutzdaten></Nutzdatenblock>";
    }
    document = "<Torvel><DatenTeil>" + blocks + "</DatenTeil></Torvel>";
    // The request of the previous shape has to go before the first measurement. Freed later, it
    // would lower the difference, which is unsigned and could wrap to a huge number.
    reading.reset();
    // Taken after the document is built, so its text is not counted, but before the new request
    // exists, so all that the request keeps is.
    const std::size_t before = mallinfo2().uordblks;
    ASSERT_EQ(readNutzdaten(hostContext, reading.emplace(document), reader, BlockKind::kPlain, &meta), kOk);
    EXPECT_EQ(block(kBlocks - 1).getUnread().size(), shape.unread) << shape.userData;
    // The average includes what the request costs as a whole, spread over 2000 blocks: the limit
    // allows 2000 * 640 = 1,280,000 bytes for a document.
    EXPECT_LT((mallinfo2().uordblks - before) / kBlocks, 640) << shape.userData;
  }
}

class SelectListTest : public HostedTest {
 protected:
  // Leaves output as it is, so that successive calls show whether the service appends to it or
  // touches it at all.
  ResultCode appendLists(const std::string& field, const TestTabellen& tabellen = TestTabellen()) {
    const ScriptedValidator validator(tabellen);
    return SelectListService(validator, std::make_unique<host::HostContext>()).getSelectList(field, output);
  }

  std::string output = "before";
};

TEST_F(SelectListTest, ListsAllOpenEnumerationsByPath) {
  TestTabellen tabellen;
  // Gives a second field the open enumeration of Boden. An empty field name then asks for all
  // lists, and they come sorted by path, Anlage before Hof.
  tabellen.getFeld("Titel").format = tabellen.getFeld("Boden").format;
  EXPECT_EQ(appendLists("", tabellen), kOk);
  EXPECT_THAT(output, StartsWith("before<?xml"));
  EXPECT_THAT(util::removeChars(output, "\r\n\t"),
              EndsWith("<QueltGetAuswahlListen xmlns=\"http://quelt.example/QueltXML/1.0/QueltGetAuswahlListen\">"
                       "<AuswahlListe><Feldkennung>/Anlage/Titel</Feldkennung>"
                       "<ListenElement>Lehm</ListenElement><ListenElement>Sand</ListenElement></AuswahlListe>"
                       "<AuswahlListe><Feldkennung>/Hof/Acker/Boden</Feldkennung>"
                       "<ListenElement>Lehm</ListenElement><ListenElement>Sand</ListenElement></AuswahlListe>"
                       "</QueltGetAuswahlListen>"));
}

TEST_F(SelectListTest, NamesAFieldAsTheCallerOrTheDataTypeDoes) {
  // A field asked for by its short name is reported under that name, not under its path. With the
  // other Variante nobody names a field, and the short name comes from the data type.
  for (const auto& [field, variante] : {std::pair{"Boden", Variante::kStandard}, {"", Variante::kHModell}}) {
    output.clear();
    EXPECT_EQ(appendLists(field, TestTabellen(variante)), kOk);
    EXPECT_THAT(output, HasSubstr("<Feldkennung>Boden</Feldkennung>"));
  }
}

TEST_F(SelectListTest, ReportsNoListWhateverTheOutputHeld) {
  // A field without a list and a field that does not exist return the same code; only the log
  // tells them apart, which is why it is compared in full over both calls.
  EXPECT_EQ(appendLists("/Hof/Hauptfrucht"), kNoSelectList);
  EXPECT_EQ(appendLists("/Hof/Zaun"), kNoSelectList);
  EXPECT_EQ(output, "before");
  const char* const kEntry = "2 {{ Einstieg >>quelt::yxo2::SelectListService::getSelectList<<";
  const char* const kExit = "2 }} Ausstieg >>quelt::yxo2::SelectListService::getSelectList<<";
  EXPECT_THAT(log, ElementsAre(kEntry, "2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.",
                               kExit, kEntry, "1 Keine Informationen zu Feld /Hof/Zaun gefunden.", kExit));
}

TEST(PluginInfoTest, NamesTheYearOrTheVersionAsTheRuleSetSays) {
  ScriptedValidator validator;
  // The suffix makes the texts std::string beside the number and, further down, the bool. Version
  // is a decoy: the entry of that name in the result comes from AppVersion, so 7 is expected and
  // not 5.
  validator.metaInfo = {{"VZ", "2023"s}, {"AppVersion", "7"s}, {"BranchUrsprung", ""s}, {"Version", 5}};
  const auto runtime = Pair("YXO Runtime-Version", "46_0");
  // A missing VZbasiert is not the same as false: neither year nor version is listed then, only
  // the runtime.
  EXPECT_THAT(createPluginInfoMap(validator), ElementsAre(runtime));
  validator.metaInfo["VZbasiert"] = true;
  EXPECT_THAT(createPluginInfoMap(validator), ElementsAre(Pair("Veranlagungszeitraum", "2023"), runtime));
  validator.metaInfo["VZbasiert"] = false;
  EXPECT_THAT(createPluginInfoMap(validator), ElementsAre(Pair("Version", "7"), runtime));
}

}  // namespace
}  // namespace quelt::test
