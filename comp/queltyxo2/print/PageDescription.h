#pragma once

#include <optional>
#include <string>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Services.h"

namespace quelt::yxo2::PrintUtils {

/// The print template: the one that the host's settings hold or name, or else `builtIn`. A setting that is neither XML
/// nor a readable file is passed on as it is, for the engine to refuse. None when `builtIn` cannot be inflated. Throws
/// as `util::getPathType` does.
std::optional<std::string> getPageDescription(iface::IHostContext& host, const iface::CompressedFile& builtIn);

}  // namespace quelt::yxo2::PrintUtils
