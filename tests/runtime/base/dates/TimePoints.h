/*
 * Converts between ISO text and time points so that tests can state and compare dates as short
 * strings.
 */
#pragma once

#include <string>

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>

#include "runtime/base/dates/Zeitpunkt.h"

namespace quelt::test {

inline constexpr const char* kNoDate = "not-a-date-time";

/// From "2023-03-15" or "2023-03-15T10:20:30".
inline torvelrules_46_0::Zeitpunkt at(const std::string& text) {
  // A bare date gets midnight appended, which makes it a full timestamp for the parser.
  return boost::posix_time::from_iso_extended_string(text.find('T') == std::string::npos ? text + "T00:00:00" : text);
}

/// The reverse of `at`.
inline std::string iso(torvelrules_46_0::Zeitpunkt t) {
  const std::string text = to_iso_extended_string(t);
  // Midnight is dropped again; an undefined time point passes through as kNoDate.
  return text.ends_with("T00:00:00") ? text.substr(0, text.find('T')) : text;
}

}  // namespace quelt::test
