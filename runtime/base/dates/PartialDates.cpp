/*
 * Checks, completes and sorts dates of which some parts are unknown or lacking. Most functions
 * work on a text and its format together: they find a part through the format, overwrite it in the
 * text and parse the result once the gaps are filled. Unknown parts can be filled temporarily and
 * restored from the list collected on the way, or completed for one end of a period. The sort key
 * instead fills the parsed numbers and leaves the text alone.
 */
#include "runtime/base/dates/PartialDates.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "runtime/base/dates/Calendar.h"
#include "runtime/base/dates/DateFormats.h"
#include "runtime/base/dates/DateParsing.h"

namespace torvelrules_46_0 {
namespace {

constexpr std::string_view kErster = "01";

// Numbers of the formal error catalogue. An unknown day or month has to be written with two zeros.
constexpr int kErlaubt = 0;
constexpr int kMonatUnbekannt = 53;
constexpr int kMonatNull = 54;
constexpr int kJahrUnbekannt = 55;
constexpr int kTagOhneMonat = 56;
constexpr int kMonatEinstellig = 57;
constexpr int kTagOderMonatOhneJahr = 58;
constexpr int kMonatEinstelligOhneTag = 59;
constexpr int kTagEinstellig = 60;
constexpr int kTagEinstelligOhneMonat = 61;
constexpr int kMonatEinstelligOhneTagUndJahr = 62;

/// Which parts are written as zeros, and with how many.
struct Nullen {
  // A single and a double zero are kept apart because the checks report them differently.
  explicit Nullen(const DatumMitFormat& datum)
      : tag0(teilText(datum, kTeilTag) == "0"),
        tag00(istUnbekannt(datum, kTeilTag)),
        monat0(teilText(datum, kTeilMonat) == "0"),
        monat00(istUnbekannt(datum, kTeilMonat)),
        jahr(istJahrUnbekannt(datum)) {}

  bool tag0;
  bool tag00;
  bool monat0;
  bool monat00;
  bool jahr;
};

// The order of the tests decides which error is reported when several apply: 0.0.0000 gives 60,
// the error for the day.
int pruefeTagOptional(const Nullen& n) {
  if (n.tag0) return kTagEinstellig;
  if (n.monat0) return kMonatNull;
  if (n.monat00) return kMonatUnbekannt;
  return n.jahr ? kJahrUnbekannt : kErlaubt;
}

int pruefeMonatOptional(const Nullen& n) {
  if (n.tag0) return n.monat00 ? kTagEinstelligOhneMonat : kTagEinstellig;
  if (n.monat0) return n.tag00 ? kMonatEinstelligOhneTag : kMonatEinstellig;
  // A known day needs a known month, so 15.00.2023 is an error while 00.00.2023 passes.
  if (n.monat00 && !n.tag00) return kTagOhneMonat;
  return n.jahr ? kJahrUnbekannt : kErlaubt;
}

int pruefeJahrOptional(const Nullen& n) {
  const bool ohneTag = n.tag0 || n.tag00;
  const bool ohneMonat = n.monat0 || n.monat00;
  // An unknown year is allowed only when day and month are unknown too, so 00.05.0000 gives 58.
  if (n.jahr && !(ohneTag && ohneMonat)) return kTagOderMonatOhneJahr;
  // Tested ahead of the month check, so 0.0.2023 gives 61 here but 60 where only the month is
  // optional.
  if (n.tag0 && ohneMonat) return kTagEinstelligOhneMonat;
  if (n.jahr) return n.monat0 ? kMonatEinstelligOhneTagUndJahr : kErlaubt;
  return pruefeMonatOptional(n);
}

}  // namespace

int pruefeTeilbekanntheit(const DatumMitFormat& datum, Teilbekanntheit art) {
  switch (art) {
    case Teilbekanntheit::kBekannt:
      return kErlaubt;
    case Teilbekanntheit::kTagOptional:
      return pruefeTagOptional(Nullen(datum));
    case Teilbekanntheit::kMonatOptional:
      return pruefeMonatOptional(Nullen(datum));
    case Teilbekanntheit::kJahrOptional:
      return pruefeJahrOptional(Nullen(datum));
  }
  throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<int>(art)));
}

void setzeStandardTeile(DatumMitFormat& datum, std::vector<TeilbekanntheitsArt>& gesetzt) {
  // A leap year, so that 29 February stays valid.
  constexpr std::pair<TeilbekanntheitsArt, std::string_view> kStandard[] = {
      {kTeilTag, kErster}, {kTeilMonat, kErster}, {kTeilJahr, "2000"}};
  for (const auto& [teil, text] : kStandard) {
    // Only parts that were really changed are recorded, so that restoring them later leaves the
    // known parts untouched.
    if (setzeTeilWennUnbekannt(datum, teil, text)) gesetzt.push_back(teil);
  }
}

void stelleTeileWiederHer(DatumMitFormat& datum, const std::vector<TeilbekanntheitsArt>& gesetzt) {
  for (const TeilbekanntheitsArt& teil : gesetzt) setzeTeil(datum, teil, teil.fuellwert);
}

void vervollstaendigeMonatTag(DatumMitFormat& datum, DatumsGrenze grenze) {
  // The month comes first because the last day depends on it: for the end of the period,
  // 00.00.2023 becomes 01.12.2023 and then 31.12.2023.
  setzeTeilWennUnbekannt(datum, kTeilMonat, grenze.getMonatsText());
  if (setzeTeilWennUnbekannt(datum, kTeilTag, kErster) && !grenze.isStart()) {
    setzeTeil(datum, kTeilTag, letzterTagText(datum));
  }
}

void ergaenzeFehlendeTeile(DatumMitFormat& datum, DatumsGrenze grenze) {
  if (kTeilStunde.kommtVorIn(datum.format)) return;
  // Copied once, before the inserts below change the format it is taken from.
  const std::string separator(dateSeparator(datum.format));
  const auto prepend = [&](std::string_view token, std::string_view text) {
    datum.format.insert(0, separator).insert(0, token);
    datum.wert.insert(0, separator).insert(0, text);
  };
  // The month goes in before the day because each is put in front: 05.2023 as MM.yyyy becomes
  // 01.05.2023, and 31.05.2023 for the end of the period.
  if (!kTeilMonat.kommtVorIn(datum.format)) prepend("MM", grenze.getMonatsText());
  if (!kTeilTag.kommtVorIn(datum.format)) {
    prepend("dd", kErster);
    if (!grenze.isStart()) setzeTeil(datum, kTeilTag, letzterTagText(datum));
  }
}

std::string letzterTagText(DatumMitFormat datum) {
  // The given day may be unknown or too large for the month, so the first is parsed instead.
  // `datum` is a copy, and the caller's date stays as it is.
  setzeTeil(datum, kTeilTag, kErster);
  return std::to_string(letzterTagDesMonats(parseDate(datum).date()).day());
}

Zeitpunkt alsZeitpunkt(DatumMitFormat datum, int jahr) try {
  datum.addYear(jahr);
  return parseDate(datum);
} catch (const std::exception&) {
  return {};
}

Zeitpunkt alsZeitpunktMitGrenze(DatumMitFormat datum, DatumsGrenze grenze, int jahr) try {
  // The year has to be in place before the missing parts are added, since the last day of February
  // depends on it.
  datum.addYear(jahr);
  ergaenzeFehlendeTeile(datum, grenze);
  return parseDate(datum);
} catch (const std::exception&) {
  return {};
}

Zeitpunkt zeitpunktFuerVergleich(const DatumMitFormat& datum) {
  if (kTeilStunde.kommtVorIn(datum.format)) return parseDate(datum);

  constexpr int kFernesJahr = 4000;
  constexpr int kAllesBekannt = 4;
  DateParts parts = requireDateParts(datum);
  // The milliseconds before midnight at which the date sorts: one less for each unknown part.
  int vorsprung = kAllesBekannt;
  // Overwrites a zero or absent part with its latest value and counts it. The calls must run from
  // year to month to day, because the length of the month needs both others.
  const auto ergaenze = [&](TeilbekanntheitsArt teil, std::optional<int>& part, int spaetestens) {
    if (part && !istUnbekannt(datum, teil)) return *part;
    --vorsprung;
    return part.emplace(spaetestens);
  };
  const int jahr = ergaenze(kTeilJahr, parts.year, kFernesJahr);
  const int monat = ergaenze(kTeilMonat, parts.month, boost::gregorian::Dec);
  ergaenze(kTeilTag, parts.day, tageImMonat(jahr, monat));

  const Zeitpunkt tag = toZeitpunkt(parts);
  if (vorsprung == kAllesBekannt) return tag;
  // 00.05.2023 sorts at 23:59:59.997 on 31 May, 00.00.2023 at 23:59:59.998 on 31 December, and a
  // wholly unknown date at 23:59:59.999 on 31.12.4000.
  return tag + boost::gregorian::days(1) - boost::posix_time::milliseconds(vorsprung);
}

}  // namespace torvelrules_46_0
