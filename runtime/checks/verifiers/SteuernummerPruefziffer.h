#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/base/interfaces/IDefdatenSteuernummer.h"

namespace torvelrules_46_0 {

/// The digits of a tax number in internal form. The last is the check digit.
inline constexpr std::size_t kSteuernummerLaenge = 13;

/// Whether the last of 13 digits is the one that the procedure computes from the others. False for a procedure that is
/// not known, or that has more summands than there are digits.
///
/// Throws `std::runtime_error` unless there are twelve factors, and `std::domain_error` when the "2er-Verfahren" meets
/// a negative number.
bool stimmtPruefziffer(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& verfahren);

}  // namespace torvelrules_46_0
