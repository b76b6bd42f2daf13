#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace torvelrules_46_0 {

/// A point in civil time, to the microsecond. A calendar date is its midnight; default-constructed, it is
/// not-a-date-time, which stands for the absence of a date.
using Zeitpunkt = boost::posix_time::ptime;

}  // namespace torvelrules_46_0
