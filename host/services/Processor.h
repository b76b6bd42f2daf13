#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/api/Services.h"
#include "host/services/ControlData.h"
#include "host/services/HostContext.h"
#include "host/services/Module.h"

namespace quelt::host {

struct Outcome {
  /// The verdict on the data, or the hard failure of the first stage that had one.
  iface::ResultCode code = iface::ResultCode::kOk;
  /// Empty unless processing came to a verdict.
  std::string resultDocument;
  /// A step's remark, if any.
  std::string message;
  Receiver receiver;

  /// No findings, or hints only: the document may be filed.
  bool isAccepted() const { return code == iface::ResultCode::kOk || code == iface::ResultCode::kHintsFound; }
};

/// Takes transfer documents through a module's data-processing service. Several threads may use one processor. What the
/// module throws passes through.
class Processor {
 public:
  /// The module must outlive the processor.
  explicit Processor(const Module& module, Settings settings = {}, ProgressSink progress = {});

  /// Reads and processes.
  Outcome check(std::string_view document, RequestOptions options) const;

  /// Reads and processes with a print asked for, and prints an accepted document to `options.pdfFileName`.
  Outcome print(std::string_view document, RequestOptions options, iface::IPrintEngine& engine) const;

 private:
  std::unique_ptr<iface::ITorvelDataProcessingService> service_;
};

}  // namespace quelt::host
