// Takes each input through the loaded module as a transfer document: read, process and print. Beside what the
// sanitizers see, an exception that leaves the module is a finding, and so is a broken promise below.

#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string_view>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>

#include "host/print/PrintEngine.h"
#include "host/services/Logger.h"
#include "host/services/Processor.h"
#include "tests/support/host/TemporaryFolder.h"
#include "tests/support/host/TransferDocument.h"
#include "util/xml/SafeSaxReader.h"

namespace quelt::fuzz {
namespace {

namespace fs = std::filesystem;
namespace iface = host::iface;

void require(bool holds, std::string_view promise) {
  if (holds) return;
  std::cerr << "Broken promise: " << promise << '\n';
  std::abort();
}

bool isWellFormed(std::string_view xml) try {
  util::xml::createSafeSaxReader()->parse(
      xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "result"));
  return true;
} catch (const xercesc::SAXException&) {
  return false;
}

host::Settings listingEveryFinding() {
  host::Settings settings;
  settings.set(iface::settings::kMaxErrors, 1000);
  settings.set(iface::settings::kMaxHints, 1000);
  return settings;
}

class Harness {
 public:
  void run(std::string_view document) {
    // The size chooses the options, so that an input is a plain document which quelt-host can read as well.
    const std::bitset<6> choice(document.size());
    const host::LogScope log(choice[0] && choice[1] ? iface::LogLevel::kTrace : iface::LogLevel::kWarning,
                             [](iface::LogLevel, std::string_view) {});
    const host::RequestOptions options{.dataTypeName = choice[2] ? "UStVADueTVQ" : "UStVA",
                                       .makerId = test::kMakerId,
                                       .testCase = choice[3],
                                       .sendRequested = choice[4],
                                       .pdfFileName = pdfFolder_ / "%t.pdf",
                                       .preview = choice[5]};
    fs::create_directory(pdfFolder_);
    const host::Outcome outcome = processor_.print(document, options, engine_);

    if (outcome.isAccepted() || outcome.code == iface::ResultCode::kErrorsFound || !outcome.resultDocument.empty()) {
      require(isWellFormed(outcome.resultDocument), "a verdict comes with a well-formed result document");
    }
    require(outcome.code != iface::ResultCode::kInvalidPrintTemplate, "the template can print every accepted block");
    require(!outcome.isAccepted() || !fs::is_empty(pdfFolder_), "an accepted document is printed");
    fs::remove_all(pdfFolder_);
    require(fs::is_empty(scratch_.path()), "nothing is written outside the PDF's folder");
  }

 private:
  test::TemporaryFolder scratch_;
  fs::path pdfFolder_ = scratch_ / "pdf";
  host::Module module_{QUELT_MODULE};
  host::Processor processor_{module_, listingEveryFinding()};
  host::PrintEngine engine_;
};

Harness& harness() {
  static Harness instance;
  return instance;
}

}  // namespace
}  // namespace quelt::fuzz

// libFuzzer must see the module's coverage counters before it starts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quelt::fuzz::harness();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quelt::fuzz::harness().run({reinterpret_cast<const char*>(data), size});
  return 0;
}
