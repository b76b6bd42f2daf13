#pragma once

#include <array>
#include <string_view>

#include "runtime/base/dates/DatumMitFormat.h"

// The text of a date range, such as "01.12.-31.01.".

namespace torvelrules_46_0 {

/// What happens to a range without years whose end lies before its start.
enum class Jahreswechsel { kKeiner = 0, kEndeImFolgejahr = 1, kBeginnImVorjahr = 2 };

/// The texts before and after the first separator, or the two halves for an empty separator. They point into `text`.
/// A text without the separator is both start and end.
std::array<std::string_view, 2> splitRange(std::string_view text, std::string_view separator);

/// Start and end, each completed by `completeDateValue` with its year. Whether they are dates is not tested.
std::array<DatumMitFormat, 2> parseDateRange(std::string_view text, std::string_view separator, std::string_view format,
                                             bool align, Jahreswechsel jahreswechsel, int year);

}  // namespace torvelrules_46_0
