/*
 * Discards each message and reports each level as disabled, so callers that ask first, as
 * ValidationLogger does for rule traces, skip building the text. It holds no state, so one
 * instance can serve several users.
 */
#pragma once

#include "runtime/base/interfaces/ILogger.h"

namespace torvelrules_46_0 {

/// The logger that logs nothing.
class LoggerImpl : public ILogger {
 public:
  void debug(std::string_view) override {}
  void info(std::string_view) override {}
  void trace(std::string_view) override {}
  void warn(std::string_view) override {}
  void error(std::string_view) override {}
  void fatal(std::string_view) override {}

  bool isDebugEnabled() const override { return false; }
  bool isInfoEnabled() const override { return false; }
  bool isTraceEnabled() const override { return false; }
  bool isWarnEnabled() const override { return false; }
  bool isErrorEnabled() const override { return false; }
  bool isFatalEnabled() const override { return false; }
};

}  // namespace torvelrules_46_0
