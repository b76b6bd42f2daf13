#pragma once

#include "host/api/ResultCode.h"

// The module stands between two sides, and names them briefly: `iface` is the host, `rules` the rule runtime.

namespace torvelrules_46_0 {}

namespace quelt {

namespace iface = plugin2::iface;
namespace rules = torvelrules_46_0;

using iface::ResultCode;

}  // namespace quelt
