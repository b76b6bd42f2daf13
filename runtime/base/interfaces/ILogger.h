/*
 * Passes text lines at six levels to a log that the caller implements, with one query for each
 * level to ask before building a costly text; a text is only borrowed, so an implementation that
 * keeps it must copy it.
 */
#pragma once

#include <string_view>

namespace torvelrules_46_0 {

/// The caller's log. Each text is one line of UTF-8.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void debug(std::string_view text) = 0;
  virtual void info(std::string_view text) = 0;
  virtual void trace(std::string_view text) = 0;
  virtual void warn(std::string_view text) = 0;
  virtual void error(std::string_view text) = 0;
  virtual void fatal(std::string_view text) = 0;

  virtual bool isDebugEnabled() const = 0;
  virtual bool isInfoEnabled() const = 0;
  virtual bool isTraceEnabled() const = 0;
  virtual bool isWarnEnabled() const = 0;
  virtual bool isErrorEnabled() const = 0;
  virtual bool isFatalEnabled() const = 0;
};

}  // namespace torvelrules_46_0
