/*
 * Looks up the host's optional factories and takes a null one as an offer not made: getSettings
 * then returns null, and Progress keeps no reporter, so its reports do nothing.
 */
#include "comp/queltyxo2/HostAccess.h"

namespace quelt::yxo2 {

const iface::ISettings* getSettings(iface::IHostContext& host) {
  const auto factory = iface::getFactoryFunc(iface::kSettingsFactory);
  return factory != nullptr ? factory(host) : nullptr;
}

Progress::Progress(iface::IHostContext& host, iface::ProgressPhase phase, std::size_t total)
    : phase_(phase), total_(total) {
  if (const auto factory = iface::getFactoryFunc(iface::kProgressFactory)) reporter_ = factory(host);
}

void Progress::report(std::size_t done) {
  if (reporter_) reporter_->report(phase_, done, total_);
}

}  // namespace quelt::yxo2
