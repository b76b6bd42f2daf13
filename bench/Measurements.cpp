/*
 * Builds return documents in memory, times how a bare parser, the processor and the PDF printer
 * handle them, and finds the peak memory of the command-line program in a child process. The
 * builders either splice markup into a typical return or repeat blocks until the wanted size is
 * reached. registerBenchmarks only binds the functions to the module and the shapes; the documents
 * to be timed are made later, when the benchmark library calls those functions. Both overloads of
 * measure end in the same timed loop, which starts only after one run has given the expected
 * result.
 */
#include "bench/Measurements.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "host/print/PrintEngine.h"
#include "host/services/Processor.h"
#include "tests/support/Repeat.h"
#include "tests/support/host/Shell.h"
#include "tests/support/host/TemporaryFolder.h"
#include "tests/support/host/TransferDocument.h"
#include "util/Strings.h"

namespace quelt::bench {
namespace {

constexpr double kBytesPerKiB = 1024;

using Work = std::function<bool(const std::string& document)>;

std::string documentOf(std::size_t blocks) {
  return test::transferDocument(test::repeated(test::typicalVoranmeldung(), blocks));
}

/// A typical return with `markup` at the end of its declaration.
std::string withMarkup(const std::string& markup) {
  const std::string end = "</Umsatzsteuervoranmeldung>";
  return util::replaceAll(test::transferDocument(test::typicalVoranmeldung()), end, markup + end);
}

/// The same with `markup` repeated, to about `kShapeBytes` in all.
std::string withRepeated(std::string_view markup, const std::string& before = "", const std::string& after = "") {
  // The division rounds down, so the repeated part never exceeds kShapeBytes: the 14 bytes of a
  // Kz81 element with the value 1 go in 142,857 times, which makes 1,999,998 bytes. The rest of
  // the return comes on top. The markup must not be empty, as its size is the divisor.
  return withMarkup(before + test::repeat(markup, kShapeBytes / markup.size()) + after);
}

/// Elements `<a>` and `<b>` in each other down to this depth, and in each of the deepest ones 39 empty elements of one
/// letter: every path is another.
std::string branches(int depth) {
  if (depth == 0) {
    std::string leaves;
    for (const auto& [first, last] : {std::pair('a', 'z'), std::pair('A', 'M')}) {
      for (char letter = first; letter <= last; ++letter) leaves += std::string("<") + letter + "/>";
    }
    return leaves;
  }
  // Built once and used on both sides, so the text doubles with each level: 156 bytes of leaves at
  // depth 0, then 2 * 156 + 14 = 326 bytes at depth 1.
  const std::string below = branches(depth - 1);
  return "<a>" + below + "</a><b>" + below + "</b>";
}

/// Kz81 has a single row, and so has the declaration.
std::string pastTheLastRow() { return withRepeated("<Kz81>1</Kz81>"); }
// The first piece closes the group that the return has open, and the last one opens another for
// the original end tag to close. The empty groups thus stand beside it, and the document stays
// well-formed.
std::string groupPastTheLastRow() {
  return withRepeated("<Umsatzsteuervoranmeldung/>", "</Umsatzsteuervoranmeldung>", "<Umsatzsteuervoranmeldung>");
}
std::string unknownElements() { return withRepeated("<Unbekannt/>"); }
constexpr std::size_t kPrefixDepth = 100;
std::string underDeepUnknownPrefix() {
  return withRepeated("<Unbekannt/>", test::repeat("<Ebene>", kPrefixDepth), test::repeat("</Ebene>", kPrefixDepth));
}
/// About 2.8 MB.
std::string differentUnderDeepUnknownPrefix() {
  // 2^14 = 16,384 innermost elements with 39 leaves each give 638,976 different paths. One more
  // level would double the document.
  constexpr int kDepth = 14;
  return withMarkup(test::repeat("<Ebene>", kPrefixDepth) + branches(kDepth) + test::repeat("</Ebene>", kPrefixDepth));
}

/// Names that each come before the one before them, so that every one is new to its parent.
std::string descendingNames() {
  // A parent with its 960 children takes 6,633 bytes, so it is repeated 301 times.
  constexpr int kNames = 960;
  std::string children;
  for (int name = kNames - 1; name >= 0; --name) children += "<n" + std::to_string(name) + "/>";
  return withRepeated("<Unbekannt>" + children + "</Unbekannt>");
}
std::string longKz09() {
  // The search text is the whole element, so the typical return has to hold Kz09 in just this
  // spelling for the stars to get in.
  return util::replaceAll(test::transferDocument(test::typicalVoranmeldung()), "<Kz09>12345</Kz09>",
                          "<Kz09>12345*" + std::string(kShapeBytes, '*') + "</Kz09>");
}
std::string unknownAttributes() { return withRepeated("<U a=\"\"/>"); }
/// About 190 bytes a block.
std::string tinyBlocks() {
  const auto blocks = [](std::size_t count) {
    const test::Block bare;
    return util::replaceAll(test::transferDocument(test::repeated(bare, count)), bare.userData(),
                            "<a version=\"2023\"/>");
  };
  // The size of two blocks less that of one leaves a single block, without the envelope around
  // them. At 190 bytes this gives 2,000,000 / 190 = 10,526 blocks.
  return blocks(kShapeBytes / (blocks(2).size() - blocks(1).size()));
}
std::string headerInfos() {
  test::Block block = test::typicalVoranmeldung();
  block.headerRest =
      "<Zusatz>" + test::repeat("<Info/>", kShapeBytes / std::string_view("<Info/>").size()) + "</Zusatz>";
  return test::transferDocument(block);
}

// An entry without a code expects kErrorsFound, the default in Shape. The names are also the keys
// under which the times are looked up afterwards, so they have to differ. The table has static
// storage, so references to its entries stay valid until the benchmarks run.
constexpr Shape kShapes[] = {
    {.name = "past_the_last_row",
     .description = "a block with a field repeated far past its last row",
     .document = pastTheLastRow},
    {.name = "group_past_the_last_row",
     .description = "a block with an empty group repeated far past its last row",
     .document = groupPastTheLastRow},
    {.name = "unknown", .description = "a block with an unknown element repeated", .document = unknownElements},
    {.name = "deep_unknown",
     .description = "a block with an unknown element repeated under a deep unknown prefix",
     .document = underDeepUnknownPrefix},
    {.name = "different_deep_unknown",
     .description = "a block with different unknown elements under a deep unknown prefix",
     .document = differentUnderDeepUnknownPrefix},
    {.name = "descending_names",
     .description = "a block with parents of 960 different unknown elements in descending order",
     .document = descendingNames},
    {.name = "long_kz09", .description = "a block whose Kz09 is the maker's number and stars", .document = longKz09},
    {.name = "unknown_attributes",
     .description = "a block with an unknown element and attribute repeated",
     .document = unknownAttributes,
     .code = host::iface::ResultCode::kUnreadableXml},
    {.name = "tiny_blocks",
     .description = "blocks of 190 bytes, each with user data of one unknown element",
     .document = tinyBlocks},
    {.name = "header_infos",
     .description = "a block whose header holds empty Info elements",
     .document = headerInfos,
     .code = host::iface::ResultCode::kOk},
};

/// Times `work` on the document. It answers whether all went well.
void measure(benchmark::State& state, const std::string& document, const Work& work) {
  // This run also builds what the module builds at its first use.
  if (!work(document)) return state.SkipWithError("the document did not get the expected result code");

  // The result is not looked at again, since the run above has already checked it for the same
  // document.
  for ([[maybe_unused]] auto iteration : state) work(document);
  // The rate is megabytes per second of CPU time, and kInvert turns it into seconds per megabyte:
  // 2 MB in 0.1 s are 20 MB/s, shown as 0.05 s.
  state.counters["per_MB"] = {static_cast<double>(document.size()) / 1e6,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

/// On the document that the benchmark's argument asks for.
void measure(benchmark::State& state, const Work& work) {
  // Built before the timed loop starts, so making the document does not count.
  const std::string document = documentOf(static_cast<std::size_t>(state.range()));
  measure(state, document, work);
  state.counters["per_block"] = {static_cast<double>(state.range()),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

void parse(benchmark::State& state) {
  // Declared before the reader, which keeps a pointer to it, and so destroyed after it.
  xercesc::DefaultHandler handler;
  const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
  reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
  reader->setContentHandler(&handler);
  measure(state, [&](const std::string& document) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "document");
    // The parser reads straight from the string instead of a copy, which keeps the copying out of
    // the floor. The string has to stay unchanged during the parse.
    source.setCopyBufToStream(false);
    reader->parse(source);
    return reader->getErrorCount() == 0;
  });
}

void check(benchmark::State& state, const host::Module& module) {
  // Constructed once per call and reused by all iterations, so its construction is not part of the
  // time.
  const host::Processor processor(module);
  measure(state, [&](const std::string& document) {
    return processor.check(document, {.makerId = test::kMakerId}).code == host::iface::ResultCode::kOk;
  });
}

// Takes the three-argument measure, as a shape has no block count to divide by. The temporary
// document lives until that call returns.
void checkShape(benchmark::State& state, const host::Module& module, const Shape& shape) {
  const host::Processor processor(module);
  measure(state, shape.document(), [&](const std::string& document) {
    return processor.check(document, {.makerId = test::kMakerId}).code == shape.code;
  });
}

void print(benchmark::State& state, const host::Module& module) {
  const host::Processor processor(module);
  host::PrintEngine engine;
  const test::TemporaryFolder folder;
  // Every iteration prints to the same path, in a folder that belongs to this call.
  const host::RequestOptions options{.makerId = test::kMakerId, .pdfFileName = folder / "voranmeldung.pdf"};
  measure(state, [&](const std::string& document) {
    return processor.print(document, options, engine).code == host::iface::ResultCode::kOk;
  });
}

}  // namespace

std::span<const Shape> shapes() { return kShapes; }

// Leaves the envelope out of account, so the document comes out slightly larger than the blocks
// alone. The result must be the same on each call: it goes into a benchmark's name at registration
// and is used again to find that benchmark's time.
int sameSizeBlocks() {
  const std::size_t perBlock = documentSize(2) - documentSize(1);
  return static_cast<int>(kShapeBytes / perBlock);
}

void registerBenchmarks(const host::Module& module) {
  benchmark::RegisterBenchmark(kParse, parse)->Arg(kLargeBlocks);
  // std::cref keeps the library from storing a copy of the module. Each Arg becomes part of the
  // name, such as check/100, by which the ratios find their times.
  benchmark::RegisterBenchmark(kCheck, check, std::cref(module))
      ->Arg(1)
      ->Arg(kMediumBlocks)
      ->Arg(sameSizeBlocks())
      ->Arg(kLargeBlocks);
  for (const Shape& shape : kShapes) {
    benchmark::RegisterBenchmark(shape.name, checkShape, std::cref(module), std::cref(shape));
  }
  benchmark::RegisterBenchmark(kPrint, print, std::cref(module))->Arg(1);
}

std::size_t documentSize(std::size_t blocks) { return documentOf(blocks).size(); }

double measurePeakMemory(std::size_t blocks) { return measurePeakMemory(documentOf(blocks)); }

// The peak of a child starts at that of its parent, so the small `time` has to stand between the two programs.
double measurePeakMemory(const std::string& document) {
  const test::TemporaryFolder folder;
  // env makes the shell start the program time and not a keyword of its own. The redirections work
  // from left to right: descriptor 3 first takes over the captured output, and only then are the
  // checked program's own output and errors discarded, so just the report of time comes back.
  const test::ShellResult result = test::runShell(
      "env time --format=%M --output=/dev/fd/3 " + test::shellWord(QUELT_PROGRAM) + " check --maker-id " +
      test::kMakerId + " " + test::shellWord(folder.write("document.xml", document)) + " 3>&1 >/dev/null 2>/dev/null");
  // 1 is its status for errors found, 2 for an unreadable document, which some shapes are.
  if (result.status > 2) {
    throw std::runtime_error("quelt-host check failed with status " + std::to_string(result.status));
  }
  // Behind the line on a status other than 0.
  const std::string kibibytes = result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1);
  // A peak of 20,000 KiB for a document of 2,000,000 bytes gives 20,480,000 / 2,000,000 = 10.24.
  return std::stod(kibibytes) * kBytesPerKiB / static_cast<double>(document.size());
}

}  // namespace quelt::bench
