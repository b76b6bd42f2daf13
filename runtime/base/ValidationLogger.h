#pragma once

#include <chrono>

#include "runtime/base/interfaces/IDaten.h"
#include "runtime/base/interfaces/ILogger.h"

namespace torvelrules_46_0 {

/// The log of one run: the caller's logger, plus rule traces and timings. While the trace level is off, those build no
/// text and read no clock.
class ValidationLogger final : public ILogger {
 public:
  using Zeitpunkt = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

  explicit ValidationLogger(ILogger& logger) : logger_(logger) {}

  /// The caller's logger.
  ILogger& getLogger() const { return logger_; }

  void logRuleNotEvaluated(std::string_view rule, std::string_view reason);
  void logRuleFires(std::string_view rule, const IIdentifier& identifier, const IDaten& daten);
  void logRuleChecked(std::string_view rule);

  /// Now, or the clock's zero while trace is off.
  Zeitpunkt startTime() const;
  void logDuration(std::string_view text, Zeitpunkt start);
  /// From the second occurrence on, its number follows the name.
  void logRuleDuration(std::string_view name, int occurrence, Zeitpunkt start);

  void debug(std::string_view text) override { logger_.debug(text); }
  void info(std::string_view text) override { logger_.info(text); }
  void trace(std::string_view text) override { logger_.trace(text); }
  void warn(std::string_view text) override { logger_.warn(text); }
  void error(std::string_view text) override { logger_.error(text); }
  void fatal(std::string_view text) override { logger_.fatal(text); }

  bool isDebugEnabled() const override { return logger_.isDebugEnabled(); }
  bool isInfoEnabled() const override { return logger_.isInfoEnabled(); }
  bool isTraceEnabled() const override { return logger_.isTraceEnabled(); }
  bool isWarnEnabled() const override { return logger_.isWarnEnabled(); }
  bool isErrorEnabled() const override { return logger_.isErrorEnabled(); }
  bool isFatalEnabled() const override { return logger_.isFatalEnabled(); }

 private:
  ILogger& logger_;
};

}  // namespace torvelrules_46_0
