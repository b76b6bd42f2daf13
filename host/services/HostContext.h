#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "host/api/Host.h"
#include "host/services/Settings.h"

namespace quelt::host {

/// Called on the thread that reads or processes.
using ProgressSink = std::function<void(iface::ProgressPhase phase, std::size_t done, std::size_t total)>;

/// What one service of a module gets to see of this host. Not to be changed while the service runs.
struct HostContext final : iface::IHostContext {
  explicit HostContext(Settings settings = {}, ProgressSink progress = {})
      : settings(std::move(settings)), progress(std::move(progress)) {}

  Settings settings;
  /// Without one, the module gets no progress reporter.
  ProgressSink progress;
};

/// Enters this host's settings, files, progress and logger into the table of factory functions. A context that is no
/// `HostContext` has neither settings nor progress.
void installFactories();

}  // namespace quelt::host
