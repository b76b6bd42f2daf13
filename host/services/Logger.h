#pragma once

#include <functional>
#include <string_view>

#include "host/api/Host.h"
#include "host/services/Iface.h"

namespace quelt::host {

/// The one log of the process. It drops every line unless a `LogScope` lives.
iface::IHostLogger& logger();

/// Called for one line at a time, on the thread that logs it. It must not log.
using LogSink = std::function<void(iface::LogLevel level, std::string_view text)>;

/// While it lives, the lines of `level` and above go to the sink. Scopes nest: the innermost holds.
class LogScope {
 public:
  LogScope(iface::LogLevel level, LogSink sink);
  ~LogScope();

  LogScope(const LogScope&) = delete;
  LogScope& operator=(const LogScope&) = delete;

 private:
  int outerThreshold_;
  LogSink outerSink_;
};

}  // namespace quelt::host
