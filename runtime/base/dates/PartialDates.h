#pragma once

#include <string>
#include <vector>

#include "runtime/base/dates/DatumMitFormat.h"
#include "runtime/base/dates/DatumsGrenze.h"
#include "runtime/base/dates/TeilbekanntheitsArt.h"
#include "runtime/base/dates/Zeitpunkt.h"

// Dates that stand for a period: some parts are written as zeros (00.05.2023), or the format lacks them (MM.yyyy).

namespace torvelrules_46_0 {

/// How much of a date may be unknown. Each kind includes those before it.
enum class Teilbekanntheit { kBekannt = 0, kTagOptional = 1, kMonatOptional = 2, kJahrOptional = 3 };

/// 0 when the unknown parts are allowed, else the number of the formal error (53 to 62). Throws `std::runtime_error`
/// for a kind that does not exist.
int pruefeTeilbekanntheit(const DatumMitFormat& datum, Teilbekanntheit art);

/// Fills unknown parts from 01.01.2000, so that the rest can be tested, and appends them to `gesetzt`.
void setzeStandardTeile(DatumMitFormat& datum, std::vector<TeilbekanntheitsArt>& gesetzt);
/// Makes the listed parts unknown again.
void stelleTeileWiederHer(DatumMitFormat& datum, const std::vector<TeilbekanntheitsArt>& gesetzt);

/// Fills an unknown month and day with the first or last of the period. Throws like `parseDate` for the last.
void vervollstaendigeMonatTag(DatumMitFormat& datum, DatumsGrenze grenze);
/// Prepends a month and a day that the format lacks, unless it has an hour. Throws like `parseDate` for the last day.
void ergaenzeFehlendeTeile(DatumMitFormat& datum, DatumsGrenze grenze);
/// The last day of the date's month. Throws like `parseDate`.
std::string letzterTagText(DatumMitFormat datum);

/// The time point, in `jahr` if the format has no year; not-a-date-time when the value cannot be read.
Zeitpunkt alsZeitpunkt(DatumMitFormat datum, int jahr);
/// Like `alsZeitpunkt`, with the parts that the format lacks taken from that end of the period.
Zeitpunkt alsZeitpunktMitGrenze(DatumMitFormat datum, DatumsGrenze grenze, int jahr);

/// A time point to sort by. A partly known date comes at the very end of its period, and the later the less is known.
/// Throws like `parseDate`.
Zeitpunkt zeitpunktFuerVergleich(const DatumMitFormat& datum);

}  // namespace torvelrules_46_0
