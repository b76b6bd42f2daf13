#pragma once

#include "generated/ustva_2023/language/Rule.h"

namespace quelt_ustva_2023 {

/// The hints at amounts of the advance return that are declared as zero, which only a corrected return needs to do.
Rules zeroValueHints();

}  // namespace quelt_ustva_2023
