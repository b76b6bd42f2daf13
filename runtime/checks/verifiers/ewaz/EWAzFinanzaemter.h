#pragma once

#include <set>

// The tax offices known to give out unit-value file numbers, by the first two of their four digits.

namespace torvelrules_46_0 {

/// Throws `std::invalid_argument` for a prefix under which no office is listed.
std::set<int> erzeugeFinanzamtSet(int prefix);

/// The same, built once; empty for such a prefix. Any thread may call.
const std::set<int>& getFinanzamtSet(int prefix);

}  // namespace torvelrules_46_0
