#pragma once

#include <cstddef>
#include <string_view>

#include "host/api/Host.h"
#include "host/api/ResultCode.h"
#include "host/services/Iface.h"

namespace quelt::host::cli {

/// The program's output: documents on the standard output, and everything meant for a person on the standard error.
/// There, control characters and bytes that are no UTF-8 appear as \xNN, so that a document can neither steer a
/// terminal nor forge a line.
class Console {
 public:
  Console();

  /// To the standard output, ending with a line break. A failure is reported at once, and remembered.
  void write(std::string_view document);
  bool outputFailed() const { return outputFailed_; }

  /// The program's own word.
  void say(std::string_view text);
  void log(iface::LogLevel level, std::string_view text);
  /// "result CODE: meaning".
  void showResult(iface::ResultCode code);

  /// On a terminal only, in a line that the next output replaces.
  void showProgress(iface::ProgressPhase phase, std::size_t done, std::size_t total);

 private:
  void writeLine(std::string_view label, std::string_view text);
  void clearProgress();

  bool isTerminal_;
  bool outputFailed_ = false;
  std::size_t progressWidth_ = 0;
};

}  // namespace quelt::host::cli
