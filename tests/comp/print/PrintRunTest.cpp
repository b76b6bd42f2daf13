/*
 * Follows a print request from its blocks to the engine. The fixture hands printRequest a host
 * context, a print run and a packed template, and FakeEngine notes each job before it answers with
 * the result or exception a test has chosen. Tests then judge the returned code, the noted jobs
 * and the log. One test goes through the UStVA processing service instead, and two ask PrintUtils
 * which template text would be used.
 */
#include <functional>
#include <sstream>
#include <stdexcept>

#include "comp/queltyxo2/UStVAModule.h"
#include "comp/queltyxo2/print/PageDescription.h"
#include "comp/queltyxo2/print/PrintRun.h"
#include "host/api/print/Components.h"
#include "tests/comp/print/PrintTest.h"
#include "tests/support/host/TemporaryFolder.h"

namespace quelt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A zlib stream of one stored block with the text "<a/>".
constexpr iface::CompressedFile kBuiltIn = {{"\x78\x01\x01\x04\x00\xFB\xFF<a/>\x02\xB3\x01\x0B", 15}, 4};

struct FakeEngine final : iface::IPrintEngine {
  ResultCode createPdf(const iface::PrintJob& job) override {
    const iface::IPrintDaten& daten = job.printDaten;
    // Noted before the answer runs, so a job that fails or throws is counted too. An entry reads
    // like "out/x_A.pdf 0/2 numbered", with the block index counted from zero.
    jobs.push_back(daten.getPdfDateiname() + ' ' + std::to_string(daten.getBlockIndex()) + '/' +
                   std::to_string(daten.getBlockCount()) + (job.numbered ? " numbered" : ""));
    return answer(job);
  }

  std::function<ResultCode(const iface::PrintJob&)> answer = [](const iface::PrintJob&) { return ResultCode::kOk; };
  std::vector<std::string> jobs;
};

class PrintRunTest : public PrintTest {
 protected:
  // Names for several blocks are derived from this one: ticket A turns out/x.pdf into out/x_A.pdf.
  PrintRunTest() { options.pdfFileName = "out/x.pdf"; }
  // One test sets factories to null. They are registered outside the fixture, so without this step
  // later tests in the same process would run without them.
  ~PrintRunTest() override { host::installFactories(); }

  void addBlocks(std::initializer_list<const char*> tickets) {
    for (const char* ticket : tickets) addBlock(ticket);
  }
  ResultCode print(const iface::CompressedFile& builtIn = kBuiltIn) {
    return yxo2::printRequest(hostContext, printRun, builtIn);
  }
  std::optional<std::string> pageDescription() { return yxo2::PrintUtils::getPageDescription(hostContext, kBuiltIn); }
  void setTemplate(const std::string& text) { hostContext.settings.set(iface::settings::kPrintTemplate, text); }

  FakeEngine engine;
  iface::ProcessingProperties properties;
  // Declared last because it is built from engine and properties, which must exist before it.
  yxo2::PrintRun printRun{request, engine, printSupport, properties, testDatenart()};
};

TEST_F(PrintRunTest, PrintsEachBlockUnderItsOwnName) {
  addBlocks({"A", "B"});
  EXPECT_EQ(print(), ResultCode::kOk);
  EXPECT_THAT(engine.jobs, ElementsAre("out/x_A.pdf 0/2 numbered", "out/x_B.pdf 1/2 numbered"));
  // The digit in front is the log level: 2 for the lines about the whole run, 1 for those about a
  // single block.
  EXPECT_THAT(log, ElementsAre("2 Beginne PDF-Erstellung von 2 Nutzdatenbloecken",
                               "1 Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                               "1 Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler",
                               "1 Beginn PDF-Erstellung des 1-ten Nutzdatenblocks",
                               "1 Beende PDF-Erstellung des 1-ten Nutzdatenblocks: Keine Fehler",
                               "2 Beende PDF-Erstellung: Keine Fehler"));
}

TEST_F(PrintRunTest, PrintsTheFirstBlockAloneUnderTheRequestedName) {
  addBlocks({"A", "B", "C"});
  // The engine is then told of one block in all, so the file gets neither a ticket in its name nor
  // numbering. Just the log still mentions the three.
  printRun.onlyFirstBlock = true;
  EXPECT_EQ(print(), ResultCode::kOk);
  EXPECT_THAT(engine.jobs, ElementsAre("out/x.pdf 0/1"));
  EXPECT_THAT(log, Contains("2 Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken"));
}

TEST_F(PrintRunTest, StopsAtTheBlockThatFails) {
  addBlocks({"A", "B", "C"});
  // Index 1 is the second block. The run ends there, so two jobs are noted and block C never
  // reaches the engine.
  engine.answer = [](const iface::PrintJob& job) {
    return job.printDaten.getBlockIndex() == 1 ? ResultCode::kPdfNotWritable : ResultCode::kOk;
  };
  EXPECT_EQ(print(), ResultCode::kPdfNotWritable);
  EXPECT_EQ(engine.jobs.size(), 2U);
  // Must come before complaints, which empties the log.
  EXPECT_EQ(log.back(), "2 Beende PDF-Erstellung: Fehler sind aufgetreten");
  EXPECT_THAT(complaints(), ElementsAre("4 Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610501004"));

  // An exception from the engine does not leave printRequest; it turns into a result code, and its
  // text goes to the log.
  engine.answer = [](const iface::PrintJob&) -> ResultCode { throw std::runtime_error("kein Papier"); };
  EXPECT_EQ(print(), ResultCode::kUnknownFailure);
  EXPECT_THAT(complaints(), ElementsAre("4 Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kein Papier"));
}

TEST_F(PrintRunTest, RefusesATicketThatWouldLeaveTheFolder) {
  // Names are worked out block by block, so A is already printed when the name for the second
  // ticket is refused.
  addBlocks({"A", "../B"});
  EXPECT_EQ(print(), ResultCode::kInternalError);
  EXPECT_THAT(engine.jobs, ElementsAre("out/x_A.pdf 0/2 numbered"));
  EXPECT_THAT(complaints(), ElementsAre("4 Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
}

TEST_F(PrintRunTest, PrintsNothingWithoutBlocksOrTemplate) {
  // A request with no blocks counts as success, whereas the null Nutzdaten further down are an
  // error.
  EXPECT_EQ(print(), ResultCode::kOk);

  addBlock();
  EXPECT_EQ(print({"no zlib stream", 4}), ResultCode::kUnknownFailure);
  EXPECT_THAT(complaints(), ElementsAre(testing::StartsWith("4 Die eingebaute Druckvorlage konnte nicht entpackt")));

  request.setNutzdaten(nullptr);
  EXPECT_EQ(print(), ResultCode::kUnknownFailure);
  EXPECT_THAT(complaints(), ElementsAre("4 Keine Nutzdaten vorhanden"));
  EXPECT_THAT(engine.jobs, IsEmpty());
}

TEST_F(PrintRunTest, TheServiceHandsTheEngineItsTemplatePropertiesAndClasses) {
  addBlock();
  // The job is visible just to the engine, so the checks sit in its answer. The expectation on
  // engine.jobs at the end proves that they ran.
  engine.answer = [](const iface::PrintJob& job) {
    using Condition = print2::formatting::finder::FormatConditionalAssignmentPredicate;
    EXPECT_TRUE(job.templateText.starts_with("<?xml"));
    EXPECT_TRUE(job.templateText.ends_with("</queltprint>\n"));
    EXPECT_THAT(job.properties, Contains(testing::Pair("datenArt", "UStVA")));

    const print2::ObjectFactory& factory = job.objectFactory;
    EXPECT_TRUE(factory.createAs<print2::FormatFixationExternalClass>("UStVAVorbereitung"));
    EXPECT_TRUE(factory.createAs<print2::IteratorAttendant>("BasicIteratorAttendant"));
    EXPECT_TRUE(factory.createAs<print2::IteratorAttendant>("PropertyPublisherAttendant"));
    EXPECT_TRUE(factory.createAs<Condition>("Bedingung_nichtFuerFABestimmt"));
    // createAs yields nothing when the class exists but is of another kind: this name was created
    // as a FormatFixationExternalClass above.
    EXPECT_FALSE(factory.createAs<Condition>("UStVAVorbereitung"));
    EXPECT_FALSE(factory.create("BaseFixation2"));
    std::ostringstream dump;
    factory.create("Bedingung_istVorschau")->dump(dump);
    EXPECT_EQ(dump.str(), "Bedingung_istVorschau");
    return ResultCode::kOk;
  };
  const auto processing = ustva::createDataProcessingService(std::make_unique<host::HostContext>());
  EXPECT_EQ(processing->print(request, printSupport, engine), ResultCode::kOk);
  EXPECT_THAT(engine.jobs, ElementsAre("out/x.pdf 0/1"));
}

TEST_F(PrintRunTest, TakesTheTemplateFromTheSettingOrTheFileThatItNames) {
  const TemporaryFolder folder;
  // An empty setting selects the built-in template. Text that starts with an XML declaration, even
  // after a blank, is taken as it stands. Otherwise the setting is tried as a file name, and if no
  // file can be read there, as with a missing file or a folder, the setting itself comes back
  // without a complaint.
  const std::pair<std::string, std::string> cases[] = {
      {"", "<a/>"},
      {" <?xml version='1.0'?><b/>", " <?xml version='1.0'?><b/>"},
      {folder.write("vorlage.xml", "<c/>"), "<c/>"},
      {folder / "fehlt.xml", folder / "fehlt.xml"},
      {folder.path(), folder.path()},
  };
  for (const auto& [setting, expected] : cases) {
    setTemplate(setting);
    EXPECT_EQ(pageDescription(), expected);
  }
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(PrintRunTest, GoesOnWhenTheHostLacksSettingsOrFiles) {
  // Removing the setting also leads to the built-in template but logs an error, unlike an empty
  // setting.
  hostContext.settings.remove(iface::settings::kPrintTemplate);
  EXPECT_EQ(pageDescription(), "<a/>");
  EXPECT_THAT(complaints(),
              ElementsAre("4 Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden"));

  setTemplate("vorlage.xml");
  // The setting is still readable here, so its text comes back unread as a file. The settings
  // factory has to go last, because without it the file system would not be needed.
  iface::setFactoryFunc(iface::kFileSystemObjectFactory, nullptr);
  EXPECT_EQ(pageDescription(), "vorlage.xml");
  EXPECT_THAT(complaints(),
              ElementsAre("4 Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"));

  iface::setFactoryFunc(iface::kSettingsFactory, nullptr);
  EXPECT_EQ(pageDescription(), "<a/>");
  EXPECT_THAT(complaints(), ElementsAre("4 Factory fuer Quelt-Einstellungen koennen nicht instanziiert werden"));
}

}  // namespace
}  // namespace quelt::test
