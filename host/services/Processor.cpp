/*
 * Runs a document through a module's data-processing service: read, process and, for print(),
 * print. Each call has its own Request, which carries the data from stage to stage and ends with
 * the call, while the service is shared by all calls.
 */
#include "host/services/Processor.h"

#include <utility>

#include "host/services/MessageTexts.h"
#include "host/services/PrintSupport.h"
#include "host/services/Request.h"
#include "host/services/TaxNumberService.h"

namespace quelt::host {
namespace {

Outcome readAndProcess(const iface::ITorvelDataProcessingService& service, Request& request) {
  Outcome outcome{.code = service.readNutzdaten(request)};
  // Receiver and result document are not filled in when reading fails.
  if (outcome.code != iface::ResultCode::kOk) return outcome;

  outcome.code = service.process(request, TaxNumberService(), MessageTexts(), outcome.resultDocument, outcome.message);
  outcome.receiver = request.getControlData().receiver;
  return outcome;
}

}  // namespace

Processor::Processor(const Module& module, Settings settings, ProgressSink progress)
    : service_(module.createDataProcessing(HostContext(std::move(settings), std::move(progress)))) {}

Outcome Processor::check(std::string_view document, RequestOptions options) const {
  Request request(document, std::move(options));
  return readAndProcess(*service_, request);
}

Outcome Processor::print(std::string_view document, RequestOptions options, iface::IPrintEngine& engine) const {
  // Set before the request takes the options, so that reading and processing can see it too.
  options.printRequested = true;
  Request request(document, std::move(options));
  Outcome outcome = readAndProcess(*service_, request);
  if (!outcome.isAccepted()) return outcome;

  const iface::ResultCode printed = service_->print(request, PrintSupport(), engine);
  // A successful print must not turn kHintsFound into kOk.
  if (printed != iface::ResultCode::kOk) outcome.code = printed;
  return outcome;
}

}  // namespace quelt::host
