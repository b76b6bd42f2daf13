/*
 * Tests the module as a shared library: its exported functions, its unloading, its registrations
 * and the services that it creates. Two tests work on the file itself and do without the fixture,
 * the others use the module that the fixture has loaded. They cover properties, schema names, the
 * lifetime of a host context, progress reports and the probing of PDF files, mostly by calling a
 * service directly or by running a check.
 */
#include <filesystem>

#include <dlfcn.h>

#include "host/print/PrintEngine.h"
#include "host/services/MessageTexts.h"
#include "host/services/Request.h"
#include "host/services/TaxNumberService.h"
#include "tests/e2e/HardFailures.h"
#include "tests/e2e/ModuleTest.h"
#include "tests/support/host/Shell.h"
#include "tests/support/host/TemporaryFolder.h"
#include "util/Strings.h"

namespace quelt::test {
namespace {

using iface::ServiceType;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

using LoadedModule = ModuleTest;

TEST(ModuleFile, ExportsSixFunctionsAndNothingElse) {
  // Lists just the names of the dynamic symbols that the file defines. A symbol that becomes
  // visible by accident therefore fails the test as much as a missing one.
  const ShellResult result = runShell("nm --dynamic --defined-only --just-symbols " + shellWord(QUELT_MODULE));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_THAT(util::split(util::trim(result.out), "\n"),
              testing::UnorderedElementsAre(
                  "quelt_plugin2_initialize", "quelt_plugin_get_types", "quelt_plugin_get_dataprocessing_service_ustva",
                  "quelt_plugin_get_processinginformation_service_ustva",
                  "quelt_plugin_get_schema_resolver_service_ustva", "quelt_plugin_get_selectlistservice_ustva"));
}

// Once the module is gone, nothing points to what it has not freed, and the preset "asan" reports that as a leak.
TEST(ModuleFile, IsUnloadedWithoutALeakAndWorksWhenLoadedAgain) {
  // The two documents lead through a clean print and through ordinary errors. The hard failures
  // below add the paths that end early.
  const std::string clean = transferDocument(typicalVoranmeldung().set("DatenLieferant/Email", "buero@bücher.de"));
  const std::string faulty = transferDocument(voranmeldung().set("Kz81", "x").set("Kz46", "800"));
  const TemporaryFolder folder;
  // The options are local because the fixture cannot be used here: its module member would keep
  // the library loaded, and it could never be seen to go.
  const host::RequestOptions options{.makerId = kMakerId, .pdfFileName = folder / "form.pdf"};
  host::PrintEngine engine;
  // The second round loads the file again after it was unloaded, which shows that the first has
  // left nothing behind that prevents it.
  for (int round = 0; round < 2; ++round) {
    {
      // Module and processor end with the inner block, the processor first, as it was built on the
      // module. The test for unloading has to stand behind that block.
      const host::Module module(QUELT_MODULE);
      const host::Processor processor(module);
      EXPECT_EQ(codeOf(processor.print(clean, options, engine)), 0);
      EXPECT_EQ(codeOf(processor.check(faulty, options)), 610001002);
      // The results are ignored here, since HardFailures covers them. What counts is that these
      // paths release what they hold.
      for (const HardFailure& failure : hardFailures()) processor.check(failure.document, options);
      // The three services are dropped at once, so creating and destroying them is part of the
      // round too.
      module.createProcessingInfo();
      module.createSchemaResolver();
      module.createSelectLists();
    }
    // With RTLD_NOLOAD, dlopen() loads nothing and returns a handle only if the library is still
    // in memory. A null pointer thus proves that it was unloaded.
    EXPECT_EQ(dlopen(QUELT_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
  }
}

TEST_F(LoadedModule, ReportsItsVersionsAndRegistersFourServices) {
  EXPECT_THAT(module.versions(), FieldsAre("38, 3, 8, 0", "2023, 38, 3, 8", "38.0.0.0"));

  const iface::PluginInfoMap info = {{"Datenart", "UStVA"},
                                     {"Label-Information", "5.0"},
                                     {"Veranlagungszeitraum", "2023"},
                                     {"YXO Runtime-Version", "46_0"}};
  // Only the data processing service names a print template; the other three register the same
  // information without it.
  iface::PluginInfoMap withTemplate = info;
  withTemplate["Druckvorlage-Information"] = "2023_ustva.xml*5.0";
  // The order of the registrations is part of the expectation. The second field of each may hold
  // anything.
  EXPECT_THAT(module.registrations(),
              ElementsAre(FieldsAre(ServiceType::kSelectList, _, "UStVA_2023", info),
                          FieldsAre(ServiceType::kProcessingInfo, _, "UStVA_2023", info),
                          FieldsAre(ServiceType::kSchemaResolver, _, "UStVA_2023", info),
                          FieldsAre(ServiceType::kDataProcessing, _, "UStVA_2023", withTemplate)));
}

TEST_F(LoadedModule, APropertyKeepsItsFirstValueWithinOneService) {
  const auto service = module.createProcessingInfo();
  // This property already has the value "true" when the service is created, so the attempt to
  // change it has no effect.
  service->setProperty("allowPrinting", "false");
  // Names differ by case: this is a new property, and it takes the first value it is given.
  service->setProperty("allowprinting", "false");
  EXPECT_EQ(service->getProperty("allowPrinting"), "true");
  EXPECT_EQ(service->getProperty("allowprinting"), "false");
  // A second service does not see the property, so values are kept for each service and not for
  // the module.
  EXPECT_EQ(module.createProcessingInfo()->getProperty("allowprinting"), std::nullopt);
}

TEST_F(LoadedModule, ResolvesASchemaByItsExactName) {
  const auto resolver = module.createSchemaResolver();
  EXPECT_EQ(resolver->getMainSchemaName(), "torvel11_UStVA_2023_extern.xsd");
  EXPECT_EQ(resolver->getSecondSchemaName(), std::nullopt);
  EXPECT_EQ(resolver->getDescription(), "UStVA (5.0-38.3-1)");
  EXPECT_THAT(std::string(resolver->resolveSchema("UStVA-2023.xsd").value().bytes), testing::StartsWith("\x78\xDA"));
  // The same name in lower case finds nothing.
  EXPECT_FALSE(resolver->resolveSchema("ustva-2023.xsd"));
}

TEST_F(LoadedModule, AHardFailureLeavesTheResultDocumentAsItCame) {
  const auto service = module.createDataProcessing();
  // The request holds an empty document, which fails before there is any result to write.
  host::Request unread(std::string_view(), options);
  // Both output strings start with content, to tell "left alone" from "emptied": the result
  // document must keep its text, while the message must lose the stale one.
  std::string resultDocument = "<QueltBearbeiteVorgang/>";
  std::string message = "stale";
  const iface::ResultCode code =
      service->process(unread, host::TaxNumberService(), host::MessageTexts(), resultDocument, message);
  EXPECT_EQ(iface::toNumber(code), 610001017);
  EXPECT_EQ(resultDocument, "<QueltBearbeiteVorgang/>");
  EXPECT_EQ(message, "");
}

TEST_F(LoadedModule, AServiceEndsItsContextWithItself) {
  auto state = std::make_shared<int>();
  const std::weak_ptr<int> watch = state;
  // The pointer is moved into the callback, so the context that goes to the service holds the only
  // owner. The weak pointer can then show when the callback is destroyed: not before the service
  // ends, and no later.
  auto service = module.createDataProcessing(host::HostContext(settings, [state = std::move(state)](auto...) {}));
  EXPECT_FALSE(watch.expired());
  service.reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(LoadedModule, ReportsTheProgressOfBothPhases) {
  std::vector<std::string> reports;
  // Writes a report as phase, blocks done and total, so "10: 1/2" is the first of two blocks in
  // the phase numbered 10.
  const auto record = [&](iface::ProgressPhase phase, std::size_t done, std::size_t total) {
    reports.push_back(std::to_string(static_cast<int>(phase)) + ": " + std::to_string(done) + "/" +
                      std::to_string(total));
  };
  host::Processor(module, settings, record).check(transferDocument(repeated(voranmeldung(), 2)), options);
  // Each phase begins with a report of zero and runs to its end before the next one starts.
  EXPECT_THAT(reports, ElementsAre("10: 0/2", "10: 1/2", "10: 2/2", "30: 0/2", "30: 1/2", "30: 2/2"));
}

TEST_F(LoadedModule, ProbesThePdfFilesWithoutLeavingATrace) {
  const TemporaryFolder folder;
  // Makes a check try the PDF files as well, although it prints nothing.
  options.printRequested = true;
  std::vector<Block> blocks = repeated(voranmeldung(), 2);

  options.pdfFileName = folder / "%t.pdf";
  EXPECT_EQ(codeOf(check(blocks)), 0);
  options.pdfFileName = folder / "missing/%t.pdf";
  EXPECT_EQ(codeOf(check(blocks)), 610501004);
  options.pdfFileName = folder / "%t.pdf";
  // The ticket replaces "%t", so this name would lead out of the folder. The first block is still
  // fine, and one bad ticket is enough to fail the run.
  blocks[1].ticket = "../outside";
  EXPECT_EQ(codeOf(check(blocks)), 610001032);
  // Covers the successful probe too: a file created to test the path must be gone again.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace quelt::test
