#include "bench/Measurements.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "host/print/PrintEngine.h"
#include "host/services/Processor.h"
#include "tests/support/host/Shell.h"
#include "tests/support/host/TemporaryFolder.h"
#include "tests/support/host/TransferDocument.h"

namespace quelt::bench {
namespace {

constexpr double kBytesPerKiB = 1024;

std::string documentOf(std::size_t blocks) {
  return test::transferDocument(test::repeated(test::typicalVoranmeldung(), blocks));
}

/// Times `work` on the document that the benchmark's argument asks for. It answers whether all went well.
void measure(benchmark::State& state, const std::function<bool(const std::string& document)>& work) {
  const std::string document = documentOf(static_cast<std::size_t>(state.range()));
  // This run also builds what the module builds at its first use.
  if (!work(document)) return state.SkipWithError("the document was not accepted");

  for ([[maybe_unused]] auto iteration : state) work(document);
  state.counters["per_block"] = {static_cast<double>(state.range()),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

void parse(benchmark::State& state) {
  xercesc::DefaultHandler handler;
  const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
  reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
  reader->setContentHandler(&handler);
  measure(state, [&](const std::string& document) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "document");
    source.setCopyBufToStream(false);
    reader->parse(source);
    return reader->getErrorCount() == 0;
  });
}

void check(benchmark::State& state, const host::Module& module) {
  const host::Processor processor(module);
  measure(state, [&](const std::string& document) {
    return processor.check(document, {.makerId = test::kMakerId}).code == host::iface::ResultCode::kOk;
  });
}

void print(benchmark::State& state, const host::Module& module) {
  const host::Processor processor(module);
  host::PrintEngine engine;
  const test::TemporaryFolder folder;
  const host::RequestOptions options{.makerId = test::kMakerId, .pdfFileName = folder / "voranmeldung.pdf"};
  measure(state, [&](const std::string& document) {
    return processor.print(document, options, engine).code == host::iface::ResultCode::kOk;
  });
}

}  // namespace

void registerBenchmarks(const host::Module& module) {
  benchmark::RegisterBenchmark(kParse, parse)->Arg(kLargeBlocks);
  benchmark::RegisterBenchmark(kCheck, check, std::cref(module))->Arg(1)->Arg(kMediumBlocks)->Arg(kLargeBlocks);
  benchmark::RegisterBenchmark(kPrint, print, std::cref(module))->Arg(1);
}

// The peak of a child starts at that of its parent, so the small `time` has to stand between the two programs.
double measurePeakMemory(std::size_t blocks) {
  const std::string document = documentOf(blocks);
  const test::TemporaryFolder folder;
  const test::ShellResult result = test::runShell(
      "env time --format=%M --output=/dev/fd/3 " + test::shellWord(QUELT_PROGRAM) + " check --maker-id " +
      test::kMakerId + " " + test::shellWord(folder.write("document.xml", document)) + " 3>&1 >/dev/null");
  if (result.status != 0) throw std::runtime_error("quelt-host check failed: " + result.err);
  return std::stod(result.out) * kBytesPerKiB / static_cast<double>(document.size());
}

}  // namespace quelt::bench
