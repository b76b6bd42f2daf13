/*
 * Checks that a hard failure yields its own code, an empty result document and a log line with the
 * reason, taking the cases from hardFailures(). Two further tests settle which code wins when a
 * block before it has ordinary errors, and how the data type name changes the receiver rules.
 */
#include "tests/e2e/HardFailures.h"
#include "tests/e2e/ModuleTest.h"

namespace quelt::test {
namespace {

using HardFailures = ModuleTest;

TEST_F(HardFailures, GiveACodeAReasonAndNoResultDocument) {
  for (const HardFailure& failure : hardFailures()) {
    SCOPED_TRACE(failure.reason);
    log.lines.clear();
    const host::Outcome outcome = check(failure.document);
    EXPECT_EQ(codeOf(outcome), failure.code);
    EXPECT_EQ(outcome.resultDocument, "");
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(failure.reason)));
  }
}

// The first block merely lacks Kz83; the Transferaufgabe of the second must still decide the code.
TEST_F(HardFailures, OutrankTheErrorsOfEarlierBlocks) {
  std::vector<Block> blocks = repeated(voranmeldung().remove("Kz83"), 2);
  blocks[1].set("TVQ/Transferaufgabe", "1");
  EXPECT_EQ(codeOf(check(blocks)), 610301106);
}

// Without the data type name, receiver 7743 ends in 610001038, as the table of hard failures
// shows.
TEST_F(HardFailures, OfTheReceiverDependOnThePipeline) {
  options.dataTypeName = "UStVADueTVQ";
  Block block = voranmeldung();
  block.receiver = "7743";
  EXPECT_EQ(codeOf(check(block)), 610001002) << "only the tax number is held against the office";
  block.receiverKind = "L";
  EXPECT_EQ(codeOf(check(block)), 610001869);
}

}  // namespace
}  // namespace quelt::test
