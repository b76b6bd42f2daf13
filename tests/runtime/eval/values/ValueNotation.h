#pragma once

#include <string>
#include <string_view>

#include "runtime/base/dates/DateParsing.h"
#include "runtime/base/text/Strings.h"
#include "runtime/eval/values/YXODate.h"
#include "runtime/eval/values/YXORationalNumber.h"
#include "runtime/eval/values/YXOString.h"

// Rule values as short texts: the payload and, after a '|', the flags x (excluded), + (may be greater), - (may be
// smaller) and e (empty). So "0|+e" is an empty unsigned amount, and "|e" an empty date.

namespace torvelrules_46_0::notation {

inline bool hasFlag(std::string_view text, char flag) { return text.find(flag, text.find('|')) != text.npos; }
inline std::string_view payload(std::string_view text) { return text.substr(0, text.find('|')); }
inline ValueFlags flagsOf(std::string_view text) {
  return {.empty = hasFlag(text, 'e'), .excluded = hasFlag(text, 'x')};
}

/// From a decimal text, or "invalid".
inline YXORationalNumber number(std::string_view text) {
  if (text == "invalid") return YXORationalNumber::INVALID;
  return YXORationalNumber(RationalNumber(payload(text)),
                           {hasFlag(text, 'x'), hasFlag(text, '+'), hasFlag(text, '-'), hasFlag(text, 'e')});
}

inline std::string_view dateFormat(bool withTime) { return withTime ? "dd.MM.yyyy HH:mm:ss" : "dd.MM.yyyy"; }

/// From "24.12.2023" or "24.12.2023 18:00:00".
inline YXODate date(std::string_view text) {
  const DatumMitFormat datum(payload(text), dateFormat(contains(text, ':')));
  return YXODate(datum.wert.empty() ? Zeitpunkt() : parseDateStrict(datum), flagsOf(text));
}

inline YXOString text(std::string_view text) { return YXOString(std::string(payload(text)), flagsOf(text)); }

inline std::string withFlags(const std::string& payload, NumberFlags flags) {
  const std::string letters = std::string(flags.excluded, 'x') + std::string(flags.mayBeGreater, '+') +
                              std::string(flags.mayBeSmaller, '-') + std::string(flags.empty, 'e');
  return letters.empty() ? payload : payload + "|" + letters;
}

/// As a fraction, or "invalid".
inline std::string print(const YXORationalNumber& value) {
  if (value.isInvalid()) return withFlags("invalid", value.getFlags());
  return withFlags(value.getWert() == 0 ? "0" : value.getWert().toString(), value.getFlags());
}

inline std::string print(const YXODate& value) {
  const Zeitpunkt t = value.getZeitpunkt();
  return withFlags(value.hasContent() ? formatDateTime(t, dateFormat(t.time_of_day().ticks() != 0)) : "",
                   {.excluded = value.isExcluded(), .empty = value.isUncertain()});
}

inline std::string print(const YXOString& value) {
  return withFlags(std::string(value.getText()), {.excluded = value.isExcluded(), .empty = value.isUncertain()});
}

}  // namespace torvelrules_46_0::notation
