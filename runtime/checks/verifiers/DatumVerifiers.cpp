/*
 * Checks short dates with two-digit years, by pattern alone where there is no day and against the
 * calendar where there is one.
 */
#include "runtime/checks/verifiers/DatumVerifiers.h"

#include "runtime/base/dates/Calendar.h"
#include "runtime/base/text/Pattern.h"
#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

using enum FeldtypFehlerId;

/// A century in which every fourth year is a leap year.
constexpr int kJahrhundert = 2000;

}  // namespace

FeldtypFehlerId DatumMMJJVerifier::verify(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
  static const Pattern kForm(R"((0[1-9]|1[0-2])\.[0-9]{2})");
  return kForm.matches(wert) ? kGueltig : kDatumUngueltig;
}

FeldtypFehlerId DatumTTMMJJVerifier::verify(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
  static const Pattern kForm(R"([0-9]{2}\.[0-9]{2}\.[0-9]{2})");
  // The fixed form makes the offsets below valid: in "31.04.23" the day is at 0, the month at 3
  // and the year at 6. That date then fails, as April has 30 days.
  if (!kForm.matches(wert)) return kDatumUngueltig;

  const int tag = toInt(wert.substr(0, 2));
  const int monat = toInt(wert.substr(3, 2));
  const int jahr = kJahrhundert + toInt(wert.substr(6, 2));
  return tag >= 1 && tag <= tageImMonat(jahr, monat) ? kGueltig : kDatumUngueltig;
}

}  // namespace torvelrules_46_0
