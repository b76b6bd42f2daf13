/*
 * Converts UTC time points to German civil time and derives the current German date and year from
 * the system clock, all through one conversion and one shared zone description.
 */
#include "runtime/base/dates/GermanTime.h"

#include <ctime>

#include <boost/date_time/local_time/posix_time_zone.hpp>
#include <boost/date_time/posix_time/conversion.hpp>

#include "runtime/base/dates/Calendar.h"

namespace torvelrules_46_0 {
namespace {

const boost::local_time::posix_time_zone& germany() {
  // Boost's syntax: unlike in the TZ variable, a positive offset lies east of Greenwich.
  static const boost::local_time::posix_time_zone kZone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00");
  return kZone;
}

}  // namespace

Zeitpunkt alsDeutscheZeit(Zeitpunkt utc) {
  // Special values such as not-a-date-time pass through, as they have no year for which to look up
  // the clock changes.
  if (utc.is_special()) return utc;
  const auto& zone = germany();
  const auto year = utc.date().year();
  const Zeitpunkt winter = utc + zone.base_utc_offset();
  const Zeitpunkt summer = winter + zone.dst_offset();
  // Both bounds are local times, so the start is tested against winter time and the end against
  // summer time. On the last Sunday in October, 00:30 UTC gives 02:30 summer time, while 01:00 UTC
  // would reach 03:00 and so gives 02:00 winter time.
  return winter >= zone.dst_local_start_time(year) && summer < zone.dst_local_end_time(year) ? summer : winter;
}

boost::gregorian::date datumInDeutschland(Zeitpunkt utc) { return alsDeutscheZeit(utc).date(); }

Zeitpunkt currentTimeGermany() { return alsDeutscheZeit(boost::posix_time::from_time_t(std::time(nullptr))); }

boost::gregorian::date currentDateGermany() { return currentTimeGermany().date(); }

int aktuellesJahrInDeutschland() { return currentDateGermany().year(); }

// With a current year of 2024, 24 gives 2024 and 25 gives 1925. The range of `yy` is not checked.
int zweistelligesJahr(int yy) {
  const int current = aktuellesJahrInDeutschland();
  const int year = current / kYearsPerCentury * kYearsPerCentury + yy;
  return year > current ? year - kYearsPerCentury : year;
}

}  // namespace torvelrules_46_0
