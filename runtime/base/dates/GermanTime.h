#pragma once

#include "runtime/base/dates/Zeitpunkt.h"

// German civil time, whatever the time zone of the process.

namespace torvelrules_46_0 {

/// One hour ahead of UTC, and two from the last Sunday in March to the last Sunday in October.
Zeitpunkt alsDeutscheZeit(Zeitpunkt utc);
boost::gregorian::date datumInDeutschland(Zeitpunkt utc);

/// Now, to the second.
Zeitpunkt currentTimeGermany();
boost::gregorian::date currentDateGermany();
int aktuellesJahrInDeutschland();

/// The latest year that ends in these two digits and is not in the future.
int zweistelligesJahr(int yy);

}  // namespace torvelrules_46_0
