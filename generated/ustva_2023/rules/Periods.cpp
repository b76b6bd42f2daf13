/*
 * Warns when the period of an advance return has not begun or has not ended, judged by today's
 * date. The period codes are split into months and quarters; two helpers turn each group into a
 * chain of alternatives, and periodHints() joins these with a comparison of the years.
 */
#include "generated/ustva_2023/rules/Periods.h"

#include <utility>
#include <vector>

#include "generated/ustva_2023/model/Formats.h"

namespace quelt_ustva_2023 {
namespace {

// Relies on the order in kZeitraumCodes: twelve months first, four quarters last.
constexpr auto kMonths = std::span(kZeitraumCodes).first(12);
constexpr auto kQuarters = std::span(kZeitraumCodes).last(4);

/// Zeitraum is one of `codes`, which stand for the periods 1, 2 and so on, and its period comes after `current`.
Condition periodAfter(const Number& current, std::span<const std::string_view> codes) {
  std::vector<Condition> cases;
  // Starts at 2, because period 1 can never come after the current one.
  for (int period = 2; period <= std::ssize(codes); ++period) {
    // Codes count from 0, periods from 1: in May, "06" is codes[5], and 5 < 6 holds.
    cases.push_back(holdsText("Zeitraum", codes[period - 1]) && current < period);
  }
  return anyOf(std::move(cases));
}

/// Likewise, and its period is `current`.
Condition periodIs(const Number& current, std::span<const std::string_view> codes) {
  std::vector<Condition> cases;
  for (int period = 1; period <= std::ssize(codes); ++period) {
    cases.push_back(holdsText("Zeitraum", codes[period - 1]) && current == period);
  }
  return anyOf(std::move(cases));
}

}  // namespace

Rules periodHints() {
  const Field Jahr = kVoranmeldung["Jahr"];
  const Condition periodGiven = present(kVoranmeldung) && filled(Jahr) && filled("Zeitraum");
  const Condition laterYear = year(date(Jahr)) > year(today());
  const Condition thisYear = year(date(Jahr)) == year(today());
  // Month and quarter codes do not overlap, so at most one side can match. In May, quarter 2, both
  // "06" and "43" are later.
  const Condition laterPeriod = periodAfter(quarter(today()), kQuarters) || periodAfter(month(today()), kMonths);
  const Condition thisPeriod = periodIs(quarter(today()), kQuarters) || periodIs(month(today()), kMonths);

  // The two hints never fire together: a period is either later or current. Past periods give
  // neither.
  return {
      Rule{.name = "UStVA_Zeitraum_Zukunft",
           .kind = kHinweis,
           .id = "11085134",
           .field = "Zeitraum",
           .when = periodGiven && (laterYear || (thisYear && laterPeriod)),
           .text = "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die "
                   "Zukunft angemeldet werden. Bitte prüfen Sie Ihre Eingabe."},

      Rule{.name = "UStVA_Zeitraum_nicht_beendet",
           .kind = kHinweis,
           .id = "11085136",
           .field = "Zeitraum",
           .when = periodGiven && thisYear && thisPeriod,
           .text = "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe."},
  };
}

}  // namespace quelt_ustva_2023
