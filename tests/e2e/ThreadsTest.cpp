/*
 * Lets eight threads loose on one module and one processor at the same moment, each printing the
 * same eight documents from a different starting point. Every thread's codes and result documents
 * must equal those of a single run made afterwards.
 */
#include <array>
#include <latch>
#include <thread>

#include "host/print/PrintEngine.h"
#include "tests/e2e/ModuleTest.h"
#include "tests/support/host/TemporaryFolder.h"

namespace quelt::test {
namespace {

// Also the number of documents, so that each thread starts with another one.
constexpr std::size_t kThreads = 8;

using Threads = ModuleTest;

// The fixture has only just loaded the module, so the threads race for all that it builds at first use. The preset
// "tsan" shows the races that happen to do no harm.
TEST_F(Threads, OnAColdModuleGetTheResultsOfOneThread) {
  const std::array<std::string, kThreads> documents = {
      transferDocument(repeated(typicalVoranmeldung(), 3)),
      transferDocument(dauerfristverlaengerung().set("DatenLieferant/Email", "buero@bücher.de")),
      transferDocument(sondervorauszahlung().setTaxNumber("3213031547260")),
      transferDocument(voranmeldung().set("Kz41", "0")),
      transferDocument(typicalVoranmeldung().remove("Kz47").set("Kz29", "1")),
      transferDocument(voranmeldung().set("Kz81", "1,5").set("Erstellungsdatum", "20230231").set("Kz99", "1")),
      transferDocument(voranmeldung().set("Kz09", kMakerId + std::string(500, '*'))),
      transferDocument(voranmeldung().set("Kz83", "&undeclared;")),
  };
  const TemporaryFolder folder;
  const host::Processor processor(module, settings);

  using Results = std::array<std::pair<int, std::string>, kThreads>;
  const auto printAllFrom = [&](std::size_t first) {
    host::PrintEngine engine;
    // The processor is shared, but engine, options and PDF file belong to one run, so no two
    // threads write the same file.
    host::RequestOptions own = options;
    own.pdfFileName = folder / (std::to_string(first) + ".pdf");
    Results results;
    for (std::size_t step = 0; step < kThreads; ++step) {
      const std::size_t index = (first + step) % kThreads;
      const host::Outcome outcome = processor.print(documents[index], own, engine);
      // Stored by document, not by step: thread 6 goes 6, 7, 0 to 5, yet its results line up with
      // the others.
      results[index] = {codeOf(outcome), outcome.resultDocument};
    }
    return results;
  };

  std::array<Results, kThreads> together;
  std::latch start(kThreads);
  std::vector<std::jthread> threads;
  for (std::size_t thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      start.arrive_and_wait();
      together[thread] = printAllFrom(thread);
    });
  }
  // Destroying a jthread joins it, so all results are written before they are read.
  threads.clear();

  // Comes last, as an earlier run would have warmed up the module.
  const Results alone = printAllFrom(0);
  using testing::Key;
  EXPECT_THAT(alone, testing::ElementsAre(Key(0), Key(0), Key(0), Key(610001003), Key(610001002), Key(610001002),
                                          Key(610001002), Key(610301006)));
  EXPECT_THAT(together, testing::Each(alone));
}

}  // namespace
}  // namespace quelt::test
