#pragma once

#include <string_view>

namespace torvelrules_46_0 {

/// The top-level element of the attachments part. In paths, newer versions of that part have this level twice.
inline constexpr std::string_view kAnhaenge = "Anhaenge";

}  // namespace torvelrules_46_0
