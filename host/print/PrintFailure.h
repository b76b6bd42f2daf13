#pragma once

#include <stdexcept>
#include <string>

#include "host/api/ResultCode.h"

namespace quelt::host::print {

/// Ends the creation of a PDF. The engine logs the reason and answers the code.
class PrintFailure : public std::runtime_error {
 public:
  using ResultCode = plugin2::iface::ResultCode;

  PrintFailure(ResultCode code, const std::string& reason) : std::runtime_error(reason), code_(code) {}

  ResultCode code() const { return code_; }

 private:
  ResultCode code_;
};

[[noreturn]] inline void refuseTemplate(const std::string& reason) {
  throw PrintFailure(PrintFailure::ResultCode::kInvalidPrintTemplate, "The print template is unusable: " + reason);
}

[[noreturn]] inline void failOutput(const std::string& reason) {
  throw PrintFailure(PrintFailure::ResultCode::kPdfNotWritable, "The PDF cannot be written: " + reason);
}

}  // namespace quelt::host::print
