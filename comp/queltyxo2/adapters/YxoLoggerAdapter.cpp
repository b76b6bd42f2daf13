/*
 * Looks up the detailed-log setting at construction; with no settings or no such value, it stays
 * off.
 */
#include "comp/queltyxo2/adapters/YxoLoggerAdapter.h"

#include "comp/queltyxo2/HostAccess.h"

namespace quelt::yxo2 {

YxoLoggerAdapter::YxoLoggerAdapter(iface::IHostContext& host) {
  if (const iface::ISettings* settings = getSettings(host)) {
    detailed_ = settings->getBool(iface::settings::kDetailedLog).value_or(false);
  }
}

}  // namespace quelt::yxo2
