/*
 * Turns one print job into a PDF file. The job's template is run over its data in a fresh
 * TemplateRun, and the file is touched after the whole PDF exists in memory. A PrintFailure from
 * any of these steps is logged and answered as its code, while other exceptions pass through to
 * the caller.
 */
#include "host/print/PrintEngine.h"

#include <utility>

#include "host/api/Host.h"
#include "host/print/Conditions.h"
#include "host/print/PrintFailure.h"
#include "host/print/ReplaceFile.h"
#include "host/print/TemplateRun.h"

namespace quelt::host {
namespace {

namespace iface = plugin2::iface;

void logError(std::string_view text) {
  auto* const getLogger = iface::getFactoryFunc(iface::kLoggerFactory);
  if (iface::IHostLogger* logger = getLogger != nullptr ? getLogger() : nullptr) {
    logger->log(iface::LogLevel::kError, text);
  }
}

}  // namespace

PrintEngine::PrintEngine() { print::registerConditions(ownClasses_); }

PrintEngine::~PrintEngine() = default;

iface::ResultCode PrintEngine::createPdf(const iface::PrintJob& job) try {
  const std::string pdf = print::TemplateRun(templateOf(job.templateText), job, ownClasses_).createPdf();
  print::replaceFile(job.printDaten.getPdfDateiname(), pdf);
  return iface::ResultCode::kOk;
} catch (const print::PrintFailure& failure) {
  logError(failure.what());
  return failure.code();
}

const print::Template& PrintEngine::templateOf(std::string_view text) {
  // The pointer is tested as well, because an empty text equals the initial templateText_ before
  // anything was read.
  if (!template_ || text != templateText_) {
    // Read before the members change: if this throws, the old text and the old template still
    // belong together.
    auto read = std::make_unique<const print::Template>(print::readTemplate(text));
    templateText_ = text;
    template_ = std::move(read);
  }
  return *template_;
}

}  // namespace quelt::host
