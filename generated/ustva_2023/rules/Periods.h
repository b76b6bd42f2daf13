#pragma once

#include "generated/ustva_2023/language/Rule.h"

namespace quelt_ustva_2023 {

/// The hints at an advance return for a period that has not begun or has not ended. No other rule reads today's date.
Rules periodHints();

}  // namespace quelt_ustva_2023
