/*
 * Collects log lines in memory so that tests can compare them in order, with the level written in
 * front of each text.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/base/interfaces/ILogger.h"

namespace quelt::test {

/// A runtime logger that keeps every line it is given, as "level: text".
class RecordingLogger : public torvelrules_46_0::ILogger {
 public:
  void debug(std::string_view text) override { record("debug", text); }
  void info(std::string_view text) override { record("info", text); }
  void trace(std::string_view text) override { record("trace", text); }
  void warn(std::string_view text) override { record("warn", text); }
  void error(std::string_view text) override { record("error", text); }
  void fatal(std::string_view text) override { record("fatal", text); }

  // The switches only change what a caller is told. A line sent while its level is off is recorded
  // all the same, so leaving it out is up to the caller.
  bool isDebugEnabled() const override { return debugEnabled; }
  bool isInfoEnabled() const override { return true; }
  bool isTraceEnabled() const override { return traceEnabled; }
  bool isWarnEnabled() const override { return true; }
  bool isErrorEnabled() const override { return true; }
  bool isFatalEnabled() const override { return true; }

  bool debugEnabled = false;
  bool traceEnabled = false;
  std::vector<std::string> lines;

 private:
  void record(std::string level, std::string_view text) { lines.push_back(level.append(": ").append(text)); }
};

}  // namespace quelt::test
