/*
 * Writes rule traces and timings to the caller's logger while its trace level is on. A timing
 * takes two calls: startTime() before the work, then a duration call that is given its result.
 */
#include "runtime/base/ValidationLogger.h"

#include <string>

namespace torvelrules_46_0 {

void ValidationLogger::logRuleNotEvaluated(std::string_view rule, std::string_view reason) {
  // The trace level decides, although the text goes out at info level; an enabled info level alone
  // does not bring it.
  if (isTraceEnabled()) info(std::string("Regel <").append(rule).append("> wird nicht ausgewertet. ").append(reason));
}

void ValidationLogger::logRuleFires(std::string_view rule, const IIdentifier& identifier, const IDaten& daten) {
  if (!isTraceEnabled()) return;
  info(std::string("Regel '").append(rule) + "' feuert fuer '" + daten.getPfadText(identifier) + "'");
}

void ValidationLogger::logRuleChecked(std::string_view rule) {
  if (isTraceEnabled()) trace(std::string("Regel '").append(rule) + "' wird geprueft.");
}

ValidationLogger::Zeitpunkt ValidationLogger::startTime() const {
  // The level should stay the same until the duration is logged, since a zero start makes the
  // whole clock reading count as elapsed.
  return isTraceEnabled() ? Zeitpunkt::clock::now() : Zeitpunkt();
}

void ValidationLogger::logDuration(std::string_view text, Zeitpunkt start) {
  if (!isTraceEnabled()) return;
  // The cast cuts off fractions: 1999 nanoseconds are logged as 1 microsecond.
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Zeitpunkt::clock::now() - start);
  trace(std::string(text) + ": " + std::to_string(elapsed.count()) + " microsec");
}

void ValidationLogger::logRuleDuration(std::string_view name, int occurrence, Zeitpunkt start) {
  if (occurrence == 1) {
    logDuration(name, start);
  } else if (isTraceEnabled()) {
    // logDuration() tests the level itself; the test before this call saves building the numbered
    // name, such as "R(2)".
    logDuration(std::string(name) + "(" + std::to_string(occurrence) + ")", start);
  }
}

}  // namespace torvelrules_46_0
