#pragma once

#include "runtime/base/interfaces/ILogger.h"

namespace torvelrules_46_0 {

/// Passes log lines on to a borrowed logger, whose levels it asks once, at construction. Without one, it writes
/// warnings and worse to the standard error stream.
class DelegatingLoggerImpl final : public ILogger {
 public:
  explicit DelegatingLoggerImpl(ILogger* target);

  void debug(std::string_view text) override { log(&ILogger::debug, debug_, "DEBUG::", text); }
  void info(std::string_view text) override { log(&ILogger::info, info_, "INFO::", text); }
  void trace(std::string_view text) override { log(&ILogger::trace, trace_, "TRACE::", text); }
  void warn(std::string_view text) override { log(&ILogger::warn, warn_, "WARN::", text); }
  void error(std::string_view text) override { log(&ILogger::error, error_, "ERROR::", text); }
  void fatal(std::string_view text) override { log(&ILogger::fatal, fatal_, "FATAL::", text); }

  bool isDebugEnabled() const override { return debug_; }
  bool isInfoEnabled() const override { return info_; }
  bool isTraceEnabled() const override { return trace_; }
  bool isWarnEnabled() const override { return warn_; }
  bool isErrorEnabled() const override { return error_; }
  bool isFatalEnabled() const override { return fatal_; }

 private:
  void log(void (ILogger::*write)(std::string_view), bool enabled, std::string_view prefix, std::string_view text);

  ILogger* target_;
  bool debug_ = false;
  bool info_ = false;
  bool trace_ = false;
  bool warn_ = true;
  bool error_ = true;
  bool fatal_ = true;
};

}  // namespace torvelrules_46_0
