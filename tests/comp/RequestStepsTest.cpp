/*
 * Runs steps that look at the request as a whole: merging results, looping over blocks, limits,
 * receivers and the print files. Blocks from addBlock() supply the input, partly through their
 * ticket. The result code tells how a step ended, while log, progress, findings and receiver show
 * its side effects.
 */
#include <filesystem>
#include <fstream>

#include "comp/queltyxo2/print/PdfDateiname.h"
#include "comp/queltyxo2/steps/Comparisons.h"
#include "comp/queltyxo2/steps/Enrichments.h"
#include "comp/queltyxo2/steps/HeaderChecks.h"
#include "comp/queltyxo2/steps/RequestChecks.h"
#include "comp/queltyxo2/steps/UStVAProcessingSteps.h"
#include "host/services/Files.h"
#include "tests/comp/HostedTest.h"

namespace quelt::test {
namespace {

using namespace yxo2;
using namespace testing;
using enum ResultCode;

using RequestStepsTest = HostedTest;

/// Answers the code that the block's ticket spells.
struct TicketAsCode : INutzdatenProcessingStep {
  ResultCode run(const iface::IControlData&, YXODaten& block, const ProcessingContext&,
                 Bearbeitungsergebnis&) override {
    // Throws for a ticket that is not a number, so a test that runs this step on blocks must give
    // them codes as tickets.
    return static_cast<ResultCode>(std::stoi(block.getNutzdatenTicket()));
  }
};

TEST(MergeResultTest, AHardFailureOutranksErrorsAndErrorsOutrankHints) {
  const ResultCode ascending[] = {kOk, kHintsFound, kErrorsFound, kInternalError};
  for (const ResultCode& first : ascending) {
    // The array stands in rising order, so the later address is the stronger result, whichever
    // argument comes first.
    for (const ResultCode& second : ascending) EXPECT_EQ(mergeResult(first, second), *std::max(&first, &second));
  }
  EXPECT_EQ(mergeResult(kNoReader, kInternalError), kNoReader);
}

TEST_F(RequestStepsTest, AHardFailureEndsTheLoopAndTheStepsAfterIt) {
  for (const char* code : {"610001002", "610001032", "0"}) addBlock(code);
  auto blockSteps = std::make_unique<NutzdatenProcessingSteps>("Block");
  blockSteps->add<TicketAsCode>();
  ProcessingSteps root("Alles");
  root.add<LoopNutzdaten>(std::move(blockSteps));
  root.add<AnreichernEmpfaenger>();

  // The first code lets the loop go on and the second ends it with kInternalError, so Block
  // appears twice in the log for three blocks, and the progress jumps from 1/3 to 3/3.
  EXPECT_EQ(run(root), kInternalError);
  EXPECT_THAT(progress, ElementsAre("30: 0/3", "30: 1/3", "30: 3/3"));
  EXPECT_THAT(log, ElementsAre("1 Beginne Verarbeitung von Alles", "1 Beginne Verarbeitung von Block",
                               "1 Beende Verarbeitung von Block", "1 Beginne Verarbeitung von Block",
                               "1 Beende Verarbeitung von Block", "1 Beende Verarbeitung von Alles"));
  // Still untouched, because the step after the loop was not run.
  EXPECT_EQ(request.getControlData().receiver, host::Receiver{});
}

TEST(StepTreeTest, CountsItsStepsOfAClass) {
  auto blockSteps = std::make_unique<NutzdatenProcessingSteps>();
  blockSteps->add<CheckNdhZusatzInfo>();
  blockSteps->add<CheckNdhZusatzInfo>();
  ProcessingSteps root("");
  root.add<LoopNutzdaten>(std::move(blockSteps));
  root.add<CheckSammeldaten>(std::make_unique<CompareBundesland>(kStatesDiffer));

  // Counts reach into nested steps, here two inside the loop and below one inside
  // CheckSammeldaten; the root is not counted under its own class.
  EXPECT_EQ(root.isA("quelt::yxo2::CheckNdhZusatzInfo"), 2);
  EXPECT_EQ(root.isA("quelt::yxo2::LoopNutzdaten"), 1);
  EXPECT_EQ(root.isA("quelt::yxo2::CompareBundesland"), 1);
  EXPECT_EQ(root.isA("quelt::yxo2::ProcessingSteps"), 0);
}

TEST_F(RequestStepsTest, NeedBlocksThatThisModuleHasRead) {
  const auto runEach = [&] {
    return std::vector{run(CheckMaxNumSammeldaten(1)),
                       run(CheckNutzdatenTickets()),
                       run(CheckSammeldaten(std::make_unique<NutzdatenComparisons>(""))),
                       run(LoopNutzdaten(std::make_unique<TicketAsCode>())),
                       run(CheckPrintWriteAccess()),
                       run(AnreichernEmpfaenger())};
  };
  EXPECT_THAT(runEach(), ElementsAre(kInternalError, kInternalError, kInternalError, kOk, kOk, kInternalError));
  // Null, unlike an empty list, makes the first four steps answer kForeignUserData; the last two
  // answer as before.
  request.setNutzdaten(nullptr);
  EXPECT_THAT(runEach(),
              ElementsAre(kForeignUserData, kForeignUserData, kForeignUserData, kForeignUserData, kOk, kInternalError));
  EXPECT_EQ(request.getControlData().receiver, host::Receiver{});
}

TEST_F(RequestStepsTest, LimitTheNumberOfBlocks) {
  for (const char* ticket : {"A", "B", "C"}) addBlock(ticket);
  EXPECT_EQ(run(CheckMaxNumSammeldaten(3)), kOk);
  // With a limit of 1 the id 7 goes unused: the only finding at the end comes from the last call.
  EXPECT_EQ(run(CheckMaxNumSammeldaten(1, 7)), kOnlyOneBlockAllowed);
  EXPECT_EQ(run(CheckMaxNumSammeldaten(2)), kTooManyBlocks);
  // With an id, too many blocks give a finding instead of kTooManyBlocks, under the ticket of C,
  // the block past the limit of 2.
  EXPECT_EQ(run(CheckMaxNumSammeldaten(2, 610001002)), kErrorsFound);
  EXPECT_THAT(ergebnis.getFehler(),
              ElementsAre(Pruefmeldung{.nutzdatenticket = "C", .fachlicheId = "610001002", .text = "errors found"}));
}

TEST_F(RequestStepsTest, CompareTheStatesOfTrimmedReceivers) {
  const struct {
    const char *id, *name;
    ResultCode result;
    // Null in the rows that leave it out, which then expect an empty log.
    const char* line;
  } kCases[] = {
      {"F", "9201", kOk},
      {" L ", " BY ", kOk},
      {" F", "\n2866", kStatesDiffer,
       R"(4 Die angegebenen Werte "9198" und: "2866" im Empfaenger gehoeren nicht zum selben Bundesland)"},
      {"F", "9x", kOk, R"(4 Ein angegebender Empfaenger ist nicht numerisch (9198" oder: "9x))"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    reset();
    EXPECT_EQ(
        CompareBundesland(kStatesDiffer).compare(context, addBlock("A", "F", " 9198"), addBlock("B", c.id, c.name)),
        c.result);
    EXPECT_EQ(log, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

TEST_F(RequestStepsTest, AddressTheRequestToTheStateOfTheTrimmedReceiver) {
  for (const auto& [id, name] : {std::pair{"F ", " 9198"}, {"L", "BY\n"}}) {
    reset();
    // reset() keeps the control data, so without this the second case could pass on the receiver
    // of the first.
    request.getControlData().receiver = {};
    addBlock("A", id, name);
    // 2866 lies in another state than 9198, as the comparison test shows, so the first block alone
    // decides.
    addBlock("B", "F", "2866");
    EXPECT_EQ(run(AnreichernEmpfaenger()), kOk);
    EXPECT_EQ(request.getControlData().receiver, (host::Receiver{"L", "BY"})) << name;
  }
}

TEST_F(RequestStepsTest, YearsBefore2021HaveALongerVersionAndNameTheirDataType) {
  TestTabellen tabellen;
  tabellen.datenart.vz = 2020;
  const ScriptedValidator validator(tabellen);
  const DataProcessingInfo info({});
  YXODaten& block = addBlock();

  block.setNutzdatenVersion("2020");
  EXPECT_EQ(run(ustva::UStVAProcessingSteps(validator, "UStVA", info)), kErrorsFound);
  ASSERT_THAT(errorIds(), ElementsAre("170", "150"));
  EXPECT_THAT(ergebnis.getFehler(0).text, HasSubstr("gueltige Notation: yyyy01. Das Jahr"));

  // The year 2020 in the notation yyyy01; the findings of the first run remain, but the result
  // counts this run alone.
  block.setNutzdatenVersion("202001");
  block.setNutzdatenArt("Ernte");
  EXPECT_EQ(run(ustva::UStVAProcessingSteps(validator, "UStVA", info)), kOk);
}

// The ticket goes before the last extension, or to the end if there is none, unless %t marks its
// place; a ticket that itself reads %t is not expanded again. An empty name means refusal: for a
// ticket with a slash, backslash or control character, or where a folder's whole name would become
// empty, one dot or two dots.
TEST(PdfDateinameTest, TellsBlocksApartWithoutLeavingTheFolder) {
  const struct {
    const char* requested;
    std::string ticket;
    const char* name;
  } kCases[] = {
      {"out/x.old.pdf", "Ä1", "out/x.old_Ä1.pdf"},
      {"x", "..A", "x_..A"},
      {"/x.pdf", "", "/x_.pdf"},
      {"out/%t/x_%t.pdf", "%t", "out/%t/x_%t.pdf"},
      {"out/%t/x_%t.pdf", "A", "out/A/x_A.pdf"},
      {"%t/x.pdf", "..", ""},
      {"%t/x.pdf", ".", ""},
      {"%t/x.pdf", "", ""},
      {"x.pdf", "../y", ""},
      {"x.pdf", "a\\b", ""},
      {"x.pdf", std::string("a\0b", 3), ""},
      {"x.pdf", "a\x7F", ""},
      {"x.pdf", "a\xC2\x85", ""},
  };
  for (const auto& [requested, ticket, name] : kCases) {
    SCOPED_TRACE(requested + (' ' + ticket));
    EXPECT_EQ(PrintUtils::getPdfDateiname(requested, ticket, true), name);
    // With false the requested name comes back unchanged, whatever the ticket.
    EXPECT_EQ(PrintUtils::getPdfDateiname(requested, ticket, false), requested);
  }
}

TEST_F(RequestStepsTest, TheWriteTestLeavesTheFolderAsItWas) {
  namespace fs = std::filesystem;
  std::string folder = TempDir() + "quelt-XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  std::ofstream(folder + "/x_A.pdf") << "earlier print";
  // Replaces all options, so makerId from the fixture falls back to its default too.
  options = {.printRequested = true, .pdfFileName = folder + "/x.pdf"};
  addBlock("A");
  YXODaten& second = addBlock("B");

  EXPECT_EQ(run(CheckPrintWriteAccess()), kOk);
  EXPECT_EQ(host::readFile(folder + "/x_A.pdf"), "earlier print");
  EXPECT_FALSE(fs::exists(folder + "/x_B.pdf"));

  // A folder in the place of the second PDF cannot be written as a file.
  fs::create_directory(folder + "/x_B.pdf");
  EXPECT_EQ(run(CheckPrintWriteAccess()), kPdfNotWritable);
  second.setNutzdatenTicket("../B");
  EXPECT_EQ(run(CheckPrintWriteAccess()), kInternalError);
  fs::remove_all(folder);
  // The first block fails now, before the bad ticket of the second is reached, hence
  // kPdfNotWritable and not kInternalError.
  EXPECT_EQ(run(CheckPrintWriteAccess()), kPdfNotWritable);
  EXPECT_THAT(log, ElementsAre("4 PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + folder + "/x_B.pdf",
                               "4 Vollstaendiger PDF-Dateiname kann nicht bestimmt werden",
                               "4 PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + folder + "/x_A.pdf"));
}

}  // namespace
}  // namespace quelt::test
