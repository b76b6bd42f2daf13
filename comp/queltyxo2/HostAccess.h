#pragma once

#include <cstddef>
#include <memory>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Host.h"

// The host's offers that the module can do without.

namespace quelt::yxo2 {

/// Null when the host offers no settings.
const iface::ISettings* getSettings(iface::IHostContext& host);

/// Reports the progress of one phase, if the host listens.
class Progress {
 public:
  Progress(iface::IHostContext& host, iface::ProgressPhase phase, std::size_t total);

  void report(std::size_t done);
  void finish() { report(total_); }

 private:
  std::unique_ptr<iface::IProgress> reporter_;
  iface::ProgressPhase phase_;
  std::size_t total_;
};

}  // namespace quelt::yxo2
