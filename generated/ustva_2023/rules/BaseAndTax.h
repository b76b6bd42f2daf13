#pragma once

#include <optional>

#include "generated/ustva_2023/language/Rule.h"

namespace quelt_ustva_2023 {

// The lines of the advance return on which the taxpayer states both the base and its tax.

/// The tax field on the line of `base`, if it has one.
std::optional<Field> taxOf(Field base);

/// The error for a base without its tax, or a tax without its base.
Rule baseAndTaxTogether(Field base);

/// For each line, the hint at a tax that does not fit its base.
Rules ratioHints();

}  // namespace quelt_ustva_2023
