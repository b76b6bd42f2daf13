/*
 * Passes each text of the rule runtime on to the host's log with a fixed prefix, folding six
 * levels into four: info goes out as debug, and fatal as error.
 */
#pragma once

#include <string_view>

#include "comp/queltyxo2/Log.h"
#include "runtime/base/interfaces/ILogger.h"

namespace quelt::yxo2 {

/// The host's log as the rule runtime sees it.
class YxoLoggerAdapter final : public rules::ILogger {
 public:
  /// Reads, once, whether the host wants the detailed log.
  explicit YxoLoggerAdapter(iface::IHostContext& host);

  void trace(std::string_view text) override { write(LogLevel::kTrace, text); }
  void debug(std::string_view text) override { write(LogLevel::kDebug, text); }
  void info(std::string_view text) override { write(LogLevel::kDebug, text); }
  void warn(std::string_view text) override { write(LogLevel::kWarning, text); }
  void error(std::string_view text) override { write(LogLevel::kError, text); }
  void fatal(std::string_view text) override { write(LogLevel::kError, text); }

  // The flag only answers callers who ask before they build a text. `write` does not look at it,
  // so a trace or debug text that is sent anyway still reaches `log`.
  bool isTraceEnabled() const override { return detailed_; }
  bool isDebugEnabled() const override { return detailed_; }
  bool isInfoEnabled() const override { return true; }
  bool isWarnEnabled() const override { return true; }
  bool isErrorEnabled() const override { return true; }
  bool isFatalEnabled() const override { return true; }

 private:
  static void write(LogLevel level, std::string_view text) { log(level, "YXO  ", text); }

  bool detailed_ = false;
};

}  // namespace quelt::yxo2
