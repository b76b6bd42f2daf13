#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Host.h"

// Every log line of the module. A line is given in pieces (texts, integers, result codes), which are joined only when
// the host wants the line:
//
//   logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");

namespace quelt::yxo2 {

using iface::LogLevel;

/// The host's logger, or null when it offers none. The first call looks the factory function up for good.
iface::IHostLogger* getLogger();

namespace detail {
inline void appendPiece(std::string& line, std::string_view text) { line += text; }
inline void appendPiece(std::string& line, char character) { line += character; }
inline void appendPiece(std::string& line, ResultCode code) { line += std::to_string(toNumber(code)); }
void appendPiece(std::string& line, std::integral auto number) { line += std::to_string(number); }
}  // namespace detail

void log(LogLevel level, const auto&... pieces) {
  iface::IHostLogger* logger = getLogger();
  if (logger == nullptr || !logger->isEnabled(level)) return;
  std::string line;
  (detail::appendPiece(line, pieces), ...);
  logger->log(level, line);
}

void logDebug(const auto&... pieces) { log(LogLevel::kDebug, pieces...); }
void logInfo(const auto&... pieces) { log(LogLevel::kInfo, pieces...); }
void logWarning(const auto&... pieces) { log(LogLevel::kWarning, pieces...); }
void logError(const auto&... pieces) { log(LogLevel::kError, pieces...); }

/// Logs that an operation is entered and, however it ends, that it is left.
class MethodenTrace {
 public:
  /// `name` must outlive the trace.
  MethodenTrace(LogLevel level, std::string_view name);
  ~MethodenTrace();

  MethodenTrace(const MethodenTrace&) = delete;
  MethodenTrace& operator=(const MethodenTrace&) = delete;

 private:
  LogLevel level_;
  std::string_view name_;
};

}  // namespace quelt::yxo2
