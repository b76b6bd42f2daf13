/*
 * Converts dates and ranges between the stored format and the one a caller asked for. The
 * constructor reads the options and refuses contradictory ones, so the methods can rely on
 * separator, range separator and order being set together. Each conversion derives the display
 * format with getAnzeigeMuster, parses the text in one format and writes it in the other, using
 * the year given at construction where the text has none. The length methods work from the same
 * display format, so they follow the options too.
 */
#include "runtime/base/dates/DatumsDarstellung.h"

#include <algorithm>
#include <vector>

#include "runtime/base/Exceptions.h"
#include "runtime/base/dates/DateFormats.h"
#include "runtime/base/dates/DateParsing.h"
#include "runtime/base/dates/PartialDates.h"
#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

using Info = DarstellungsInformation;

bool isSet(std::string_view option) { return option != Info::kNichtGesetzt; }

[[noreturn]] void reject(const std::string& message) { throw UngueltigeDarstellungsInformationException(message); }

void checkOptions(const std::string& trenner, const std::string& bereichTrenner, const std::string& reihenfolge,
                  const std::string& nullenOptional) {
  // Each of the three letters must occur exactly once, in any order: "JMT" passes, "TMM" does not.
  if (isSet(reihenfolge) && !std::ranges::is_permutation(reihenfolge, std::string_view("TMJ"))) {
    reject("Ungueltige Reihenfolge '" + reihenfolge + "' fuer Datumsbestandteile.");
  }
  if (isSet(nullenOptional) && nullenOptional != Info::kJa && nullenOptional != "n") {
    reject("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullenOptional + "'");
  }
  if (trenner == " ") reject("Datumstrenner darf nicht das Leerzeichen sein");
  if (isSet(trenner) && trenner.size() > 1) reject("Datumstrenner darf nur ein Zeichen umfassen ('" + trenner + "')");
  if (isSet(bereichTrenner) && bereichTrenner.size() != 1) reject("DatumsBereichtrenner darf nur ein Zeichen umfassen");
  // Comparing the first option with the other two is enough to ensure that all three are set or
  // none is.
  if (isSet(trenner) != isSet(bereichTrenner) || isSet(trenner) != isSet(reihenfolge)) {
    reject(
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
  }
  // Without a separator, days and months of one or two digits are ambiguous: "111" could be 1
  // November or 11 January.
  if (nullenOptional == Info::kJa && isNullOrEmpty(trenner)) {
    reject("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
  }
  // splitRange cuts at the first match, so with '-' for both, "01-12-31-01" would be cut after the
  // first "01".
  if (isSet(trenner) && trenner == bereichTrenner) {
    reject("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
  }
}

/// How dates, and ranges of them, are written on one side of a conversion.
struct Notation {
  std::string_view format;
  std::string_view rangeSeparator;
};

std::string convertDate(std::string_view wert, std::string_view from, std::string_view to, bool teilbekannt, int jahr) {
  DatumMitFormat source(wert, from);
  std::vector<TeilbekanntheitsArt> unbekannt;
  // Runs before parsing, which accepts only digits for the parts. The same list goes to
  // stelleTeileWiederHer once the date is written in the target format; it stays empty unless
  // teilbekannt is set.
  if (teilbekannt) setzeStandardTeile(source, unbekannt);
  // The year decides whether the day exists: "29.02." throws in parseDate when jahr is 2023 and
  // passes for 2024. It does not show in the result when the target format has no year.
  completeDateValue(source, from, /*align=*/true, jahr);
  DatumMitFormat target(formatDateTime(parseDate(source), to), to);
  stelleTeileWiederHer(target, unbekannt);
  return target.wert;
}

std::string convertRange(std::string_view wert, Notation from, Notation to, Jahreswechsel jahreswechsel, int jahr) {
  // Both bounds become full dates here, so one that is not a date throws below, before any text is
  // returned.
  const auto [start, end] = parseDateRange(wert, from.rangeSeparator, from.format, /*align=*/true, jahreswechsel, jahr);
  std::string text = formatDateTime(parseDate(start), to.format);
  return text.append(to.rangeSeparator).append(formatDateTime(parseDate(end), to.format));
}

}  // namespace

DatumsDarstellung::DatumsDarstellung(int jahr, const DarstellungsInformation& information)
    : datumTrenner_(information.getWert(Info::kDatumTrenner)),
      datumBereichTrenner_(information.getWert(Info::kDatumBereichTrenner)),
      reihenfolge_(information.getWert(Info::kDatumReihenfolge)),
      jahr_(jahr) {
  // Without any information nothing is checked, and leading zeros stay mandatory.
  if (information.isEmpty()) return;
  const std::string& nullenOptional = information.getWert(Info::kDatumNullenOptional);
  checkOptions(datumTrenner_, datumBereichTrenner_, reihenfolge_, nullenOptional);
  nullenOptional_ = nullenOptional == Info::kJa;
}

std::string DatumsDarstellung::getAnzeigeMuster(std::string_view muster) const {
  // The other options are accepted only together with an order.
  if (!isSet(reihenfolge_) || contains(muster, "HH")) return std::string(muster);

  std::vector<std::string> tokens;
  for (const char buchstabe : reihenfolge_) {
    const TeilbekanntheitsArt teil = TeilbekanntheitsArt::get(buchstabe);
    // Parts that the stored format lacks are left out. With the order "TMJ" and '.', "yyyy-MM-dd"
    // becomes "dd.MM.yyyy", or "d.M.yyyy" when zeros are optional.
    if (!teil.kommtVorIn(muster)) continue;
    if (teil == kTeilJahr) {
      tokens.emplace_back("yyyy");
    } else {
      tokens.emplace_back(teil == kTeilMonat ? monthToken(nullenOptional_) : dayToken(nullenOptional_));
    }
  }
  // The separator stands only between parts, so "MM-dd" is shown as "dd.MM", without a closing
  // point.
  return join(tokens, datumTrenner_);
}

std::string DatumsDarstellung::getDatumBereichTrenner(std::string_view standard) const {
  return isSet(datumBereichTrenner_) ? datumBereichTrenner_ : std::string(standard);
}

bool DatumsDarstellung::brauchtSchlusspunkt(std::string_view muster) const {
  // A '.' as separator implies that an order is set, so both letters are found. "TMJ" qualifies,
  // "MTJ" does not.
  return datumTrenner_ == "." && isDayMonthFormat(muster) && reihenfolge_.find('T') < reihenfolge_.find('M');
}

std::string DatumsDarstellung::anzeigeZuSpeicherDatum(std::string_view wert, std::string_view muster,
                                                      bool teilbekannt) const {
  // The temporary display format lives until the call returns, and the result is a string of its
  // own.
  return convertDate(wert, getAnzeigeMuster(muster), muster, teilbekannt, jahr_);
}

std::string DatumsDarstellung::speicherZuAnzeigeDatum(std::string_view wert, std::string_view muster,
                                                      bool teilbekannt) const {
  return convertDate(wert, muster, getAnzeigeMuster(muster), teilbekannt, jahr_);
}

std::string DatumsDarstellung::anzeigeZuSpeicherDatumBereich(std::string_view wert, std::string_view muster,
                                                             std::string_view trenner,
                                                             Jahreswechsel jahreswechsel) const {
  // The views in the Notation point to temporaries that live until convertRange returns. Keeping
  // the Notation in a variable before the call would leave them dangling.
  return convertRange(wert, {getAnzeigeMuster(muster), getDatumBereichTrenner(trenner)}, {muster, trenner},
                      jahreswechsel, jahr_);
}

std::string DatumsDarstellung::speicherZuAnzeigeDatumBereich(std::string_view wert, std::string_view muster,
                                                             std::string_view trenner,
                                                             Jahreswechsel jahreswechsel) const {
  return convertRange(wert, {muster, trenner}, {getAnzeigeMuster(muster), getDatumBereichTrenner(trenner)},
                      jahreswechsel, jahr_);
}

int DatumsDarstellung::getMaxAnzeigeLaenge(std::string_view muster) const {
  // Short tokens also take two digits, hence the widening: "d.M" counts as "dd.MM", which is 5,
  // plus 1 for the closing point of "24.12.". An entry with that point is accepted because
  // convertDate aligns the format with it.
  return lengthWithoutQuotes(widenDayMonthTokens(getAnzeigeMuster(muster))) + (brauchtSchlusspunkt(muster) ? 1 : 0);
}

int DatumsDarstellung::getMinAnzeigeLaenge(std::string_view muster) const {
  // Here the short tokens count as one digit: "d.M.yyyy" gives 8, where the maximum is 10.
  return lengthWithoutQuotes(getAnzeigeMuster(muster));
}

int DatumsDarstellung::getMaxAnzeigeLaengeBereich(std::string_view muster, std::string_view trenner) const {
  // Two dates and the separator: "24.12.-31.12." needs 2 * 6 + 1 = 13.
  return 2 * getMaxAnzeigeLaenge(muster) + static_cast<int>(getDatumBereichTrenner(trenner).size());
}

int DatumsDarstellung::getMinAnzeigeLaengeBereich(std::string_view muster, std::string_view trenner) const {
  // With optional zeros, "1.2-3.4" needs 2 * 3 + 1 = 7.
  return 2 * getMinAnzeigeLaenge(muster) + static_cast<int>(getDatumBereichTrenner(trenner).size());
}

}  // namespace torvelrules_46_0
