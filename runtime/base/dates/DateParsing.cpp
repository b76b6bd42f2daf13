/*
 * Turns date texts into time points and back, guided by their format. analyse derives an
 * expression, the token letters and the separators from a format and keeps them in a cache that
 * reading and writing share. A text first goes through readDateParts, which tests only its shape,
 * and then through toZeitpunkt or strictTimePoint, which decide whether the numbers make a date.
 * The first lets a large hour run into the next day, the second refuses it.
 */
#include "runtime/base/dates/DateParsing.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "runtime/base/dates/Calendar.h"
#include "runtime/base/dates/DateFormats.h"
#include "runtime/base/text/Pattern.h"
#include "runtime/base/text/Strings.h"
#include "runtime/base/text/TextCache.h"

namespace torvelrules_46_0 {
namespace {

constexpr const char* kInvalidParts =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.";

std::string expressionFor(std::string_view format) {
  // A long token comes before its short form.
  constexpr std::pair<std::string_view, std::string_view> kTokens[] = {
      {"MM", "([0-1][0-9])"}, {"M", "([0-1]?[0-9])"}, {"dd", "([0-3][0-9])"}, {"d", "([0-3]?[0-9])"},
      {"yyyy", "([0-9]{4})"}, {"HH", "([0-2][0-9])"}, {"mm", "([0-5][0-9])"}, {"ss", "([0-5][0-9])"},
  };
  // Separators go first: the groups put in below contain '-' themselves, which a later replacement
  // for "yyyy-MM-dd" would destroy. The groups contain no letters, so one token's group is not
  // touched by the next token. "dd.MM." becomes "([0-3][0-9])(.)([0-1][0-9])(.)".
  std::string expression = replaceChars(replaceAll(format, "'T'", "T"), separatorZeichen(format), "(.)");
  for (const auto& [token, group] : kTokens) expression = replaceAll(expression, token, group);
  return expression;
}

struct AnalysedFormat {
  explicit AnalysedFormat(std::string_view format)
      : pattern(expressionFor(format)), letters(datumTeilReihenfolge(format)), separators(separatorZeichen(format)) {}

  Pattern pattern;
  std::string letters;
  std::string separators;
};

const AnalysedFormat& analyse(std::string_view format) {
  // Static, because callers such as datumsMuster pass on references into it.
  static TextCache<AnalysedFormat> cache;
  return cache.get(format);
}

std::optional<int>& partOf(DateParts& parts, char letter) {
  switch (letter) {
    case 'd':
      return parts.day;
    case 'M':
      return parts.month;
    case 'y':
      return parts.year;
    case 'H':
      return parts.hour;
    case 'm':
      return parts.minute;
    // The letters come from datumTeilReihenfolge, so what arrives here is 's'.
    default:
      return parts.second;
  }
}

/// Not-a-date-time when there is no such day.
Zeitpunkt dayOf(const DateParts& parts) {
  return datumAus(parts.year.value_or(kStandardJahr), parts.month.value_or(1), parts.day.value_or(1));
}

/// Not-a-date-time when any part is out of range.
Zeitpunkt strictTimePoint(const DateParts& parts) {
  // An hour of 25 makes zeitAus, and with it the result, not-a-date-time; toZeitpunkt would accept
  // it.
  return kombiniere(dayOf(parts), zeitAus(parts.hour.value_or(0), parts.minute.value_or(0), parts.second.value_or(0)));
}

DateParts partsOf(Zeitpunkt t) {
  if (t.is_special()) throw std::out_of_range("Ein invalides Datum kann nicht formatiert werden.");
  const auto day = t.date().year_month_day();
  const auto time = t.time_of_day();
  return {.day = day.day,
          .month = day.month,
          .year = day.year,
          .hour = static_cast<int>(time.hours()),
          .minute = static_cast<int>(time.minutes()),
          .second = static_cast<int>(time.seconds())};
}

}  // namespace

const Pattern& datumsMuster(std::string_view format) { return analyse(format).pattern; }

std::optional<DateParts> readDateParts(const DatumMitFormat& datum) {
  const AnalysedFormat& format = analyse(datum.format);
  Matcher matcher(format.pattern, datum.wert);
  if (format.letters.empty() || !matcher.matches()) return std::nullopt;

  DateParts parts;
  std::string_view letters = format.letters;
  std::string_view separators = format.separators;
  // Digits go to the next letter, anything else must be the next separator. The expression lets
  // any character stand for a separator, so the check happens here. With "dd.MM.yyyy",
  // "24012.2023" gives 24 to d, 0 to M and 12 to y; 2023 then finds no letter left and the text is
  // refused.
  for (std::size_t n = 1; n < matcher.matchCount(); ++n) {
    const std::string_view group = matcher.group(n);
    if (isDigits(group)) {
      if (letters.empty()) return std::nullopt;
      partOf(parts, letters.front()) = parseInt(group);
      letters.remove_prefix(1);
    } else {
      if (separators.empty() || group != separators.substr(0, 1)) return std::nullopt;
      separators.remove_prefix(1);
    }
  }
  return letters.empty() ? std::optional(parts) : std::nullopt;
}

DateParts requireDateParts(const DatumMitFormat& datum) {
  const std::optional<DateParts> parts = readDateParts(datum);
  if (!parts) throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
  return *parts;
}

Zeitpunkt toZeitpunkt(const DateParts& parts) {
  const Zeitpunkt day = dayOf(parts);
  // Tested before the time is added, because addiereEinheit would hand not-a-date-time on without
  // throwing.
  if (day.is_special()) throw std::out_of_range(kInvalidParts);
  const boost::posix_time::time_duration time(parts.hour.value_or(0), parts.minute.value_or(0),
                                              parts.second.value_or(0));
  // Adding seconds carries the surplus: 25:30:00 is 91800 seconds and ends at 01:30 on the next
  // day.
  return addiereEinheit(day, time.total_seconds(), Zeiteinheit::kSekunden);
}

Zeitpunkt parseDate(const DatumMitFormat& datum) { return toZeitpunkt(requireDateParts(datum)); }

Zeitpunkt parseDateStrict(const DatumMitFormat& datum) {
  const Zeitpunkt t = strictTimePoint(requireDateParts(datum));
  if (t.is_special()) throw std::runtime_error(kInvalidParts);
  return t;
}

std::optional<Zeitpunkt> tryParseDateStrict(const DatumMitFormat& datum) {
  const std::optional<DateParts> parts = readDateParts(datum);
  // The default Zeitpunkt stands for a failed reading, so one test below covers a wrong shape and
  // a part out of range.
  const Zeitpunkt t = parts ? strictTimePoint(*parts) : Zeitpunkt();
  return t.is_special() ? std::nullopt : std::optional(t);
}

std::string formatDateTime(Zeitpunkt t, std::string_view format) {
  DateParts parts = partsOf(t);
  const AnalysedFormat& analysed = analyse(format);
  const std::string& separators = analysed.separators;
  const auto number = [&parts](char letter) { return std::to_string(partOf(parts, letter).value_or(0)); };

  std::string text;
  // A format without tokens still yields day, month and year, unpadded and joined by its first
  // separator, if it has one.
  if (analysed.letters.empty()) {
    const std::string separator = separators.substr(0, 1);
    text = number('d') + separator + number('M') + separator + number('y');
  }
  for (std::size_t i = 0; i < analysed.letters.size(); ++i) {
    // Separators are taken by count, not by position: the one at i - 1 goes before letter i. This
    // fits formats with a single separator character between tokens.
    if (i > 0 && i <= separators.size()) text += separators[i - 1];
    const std::string digits = number(analysed.letters[i]);
    // Padding does not depend on the token, so "d.M." also writes 5 March as "05.03.".
    if (digits.size() == 1) text += '0';
    text += digits;
  }
  // The loop writes separators only between parts, so the closing point of "dd.MM." is added here.
  if (!separators.empty() && format.ends_with(separators.back())) text += separators.back();
  return text;
}

}  // namespace torvelrules_46_0
