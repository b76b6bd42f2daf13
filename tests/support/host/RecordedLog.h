#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/services/HostContext.h"
#include "host/services/Logger.h"

namespace quelt::test {

/// Keeps what is written to the host's log while it lives, from a level on.
class RecordedLog {
 public:
  explicit RecordedLog(host::iface::LogLevel level = host::iface::LogLevel::kWarning)
      : scope_(level, [this](host::iface::LogLevel, std::string_view text) { lines.emplace_back(text); }) {
    host::installFactories();
  }

  std::vector<std::string> lines;

 private:
  host::LogScope scope_;
};

}  // namespace quelt::test
