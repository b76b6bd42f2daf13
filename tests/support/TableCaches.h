#pragma once

#include <string>
#include <string_view>

#include "runtime/checks/formats/ITableCache.h"

namespace quelt::test {

/// The text as a zlib stream.
std::string compressed(std::string_view text);

/// A cache that holds this CSV text as its table "T".
torvelrules_46_0::ITableCache cacheOf(std::string_view csv);

}  // namespace quelt::test
