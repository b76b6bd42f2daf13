#pragma once

namespace quelt::plugin2::iface {}

namespace quelt::host {

/// The interfaces of host/api, which this host implements.
namespace iface = plugin2::iface;

}  // namespace quelt::host
