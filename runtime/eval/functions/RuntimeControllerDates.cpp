/*
 * Turns field texts into dates, with the format metadata or a pattern from the caller deciding how
 * a text is read. The field methods share one path: read the text, pass on the flags of an
 * unusable one, find the pattern, parse, and complete what is only partly known. Where a year is
 * needed, it comes from the metadata.
 */
#include <utility>

#include "runtime/base/DarstellungsEinstellungen.h"
#include "runtime/base/dates/DateParsing.h"
#include "runtime/base/dates/DateRanges.h"
#include "runtime/base/dates/PartialDates.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/checks/formats/FormatDefinitionDatumBereich.h"
#include "runtime/eval/functions/Comparisons.h"
#include "runtime/eval/functions/DateFunctions.h"
#include "runtime/eval/functions/RuntimeController.h"

namespace torvelrules_46_0 {
namespace {

/// What an empty or excluded text is as a date.
YXODate withoutDate(const YXOString& text) { return YXODate(Zeitpunkt(), text.getFlags()); }

}  // namespace

YXODate RuntimeController::today() const { return dateOnly(now()); }

YXODate RuntimeController::getVeranlagungszeitraum() const { return YXODate(meta_.getVZFuerDatumsErgaenzung()); }

// A field whose format is absent or is not a date format gives NONE.
YXODate RuntimeController::getDateValue(const Occurrence& field) const {
  const YXOString text = getStringValue(field);
  if (isUnusable(text)) return withoutDate(text);
  const IFormatDefinition* format = meta_.getFormatDefinition(field->getName());
  const FormatDefinitionDatum* dateFormat = format ? format->asDatum() : nullptr;
  if (!dateFormat) return YXODate::NONE;

  DatumMitFormat date(text.getText(), dateFormat->getDatumsmuster());
  // Missing parts must be filled in before the conversion below consumes the date; this method
  // takes the start of the period.
  if (dateFormat->isTeilbekannt()) vervollstaendigeMonatTag(date, kPeriodenAnfang);
  return YXODate(alsZeitpunkt(std::move(date), meta_.getVZJahr()));
}

// Works from the given pattern alone, without format metadata, and start chooses which end of the
// period completes a partial date.
YXODate RuntimeController::getDateValueWithFormat(const Occurrence& field, bool start, std::string_view pattern) const {
  const YXOString text = getStringValue(field);
  if (isUnusable(text)) return withoutDate(text);
  DatumMitFormat date(text.getText(), pattern);
  // No year is supplied here, so an unknown one excludes the date before month and day are
  // completed.
  if (istJahrUnbekannt(date)) return YXODate::EXCLUDED;
  vervollstaendigeMonatTag(date, DatumsGrenze::get(start));
  return YXODate(parseDate(date));
}

YXODate RuntimeController::dateFromText(std::string_view text, std::string_view pattern) const {
  return text.empty() ? YXODate::NONE : YXODate(alsZeitpunkt(DatumMitFormat(text, pattern), meta_.getVZJahr()));
}

// Parses both ends of the range and converts the requested one.
YXODate RuntimeController::getDateRangeBoundary(const Occurrence& field, DatumsGrenze boundary) const {
  const YXOString text = getStringValue(field);
  if (isUnusable(text)) return withoutDate(text);
  const IFormatDefinition* format = meta_.getFormatDefinition(field->getName());
  const FormatDefinitionDatumBereich* rangeFormat = format ? format->asDatumBereich() : nullptr;
  if (!rangeFormat) return YXODate::NONE;

  const int year = meta_.getVZJahr();
  const std::string& pattern = rangeFormat->getDatumsmuster();
  const DarstellungsEinstellungen display(meta_.getDezimaltrenner(), modus_.darstellungsInformation, year);
  const auto bounds = parseDateRange(text.getText(), rangeFormat->getBereichTrenner(), pattern,
                                     display.brauchtSchlusspunkt(pattern), rangeFormat->getJahreswechsel(), year);
  // The boundary serves twice: its code is the index into the parsed pair, and it is passed on to
  // the conversion of that end.
  return YXODate(alsZeitpunktMitGrenze(bounds[boundary.getCode()], boundary, year));
}

}  // namespace torvelrules_46_0
