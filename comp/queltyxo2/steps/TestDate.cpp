/*
 * Turns a host setting into the date that validation takes as now. The constructor only reads the
 * text; applyTo judges it on each call, parses it when first needed and keeps the date for later
 * calls. A missing or empty text leaves the mode untouched.
 */
#include "comp/queltyxo2/steps/TestDate.h"

#include <stdexcept>

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>

#include "comp/queltyxo2/HostAccess.h"
#include "comp/queltyxo2/Log.h"

namespace quelt::yxo2 {
namespace {

constexpr std::size_t kDateLength = 8;
constexpr const char* kWrongForm = "Kein Zeitpunkt der Form yyyyMMddHHmmss";

/// From yyyyMMddHHmmss.
rules::Zeitpunkt parse(std::string text) {
  // Eight characters are a date without a time and are refused as well.
  if (text.size() <= kDateLength) throw std::invalid_argument(kWrongForm);
  // "20240131120000" becomes "20240131T120000", the ISO form that Boost reads.
  text.insert(kDateLength, "T");
  const rules::Zeitpunkt date = boost::posix_time::from_iso_string(text);
  // Boost carries a 25th hour or a 61st minute over, and skips what it does not understand.
  if (!boost::posix_time::to_iso_string(date).starts_with(text)) throw std::invalid_argument(kWrongForm);
  return date;
}

}  // namespace

TestDate::TestDate(iface::IHostContext& host) {
  if (const iface::ISettings* settings = getSettings(host)) {
    const std::optional<std::string> text = settings->getText(iface::settings::kTestDate);
    unknownToHost_ = !text;
    text_ = text.value_or("");
  }
}

ResultCode TestDate::applyTo(rules::ValidierungsModus& modus, bool isTestCase) {
  if (unknownToHost_) logInfo("Die Einstellung '", iface::settings::kTestDate, "' ist unbekannt.");
  if (text_.empty()) return ResultCode::kOk;
  // Tested before parsing, so a real case gets this code even if the text is unreadable.
  if (!isTestCase) {
    logError("Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
    return ResultCode::kTestDateInRealCase;
  }
  try {
    // A failed parse leaves date_ empty, so the next call tries again and fails the same way.
    if (!date_) date_ = parse(text_);
  } catch (const std::exception& error) {
    logError("Fehler beim Auswerten des Test-Datums '", text_, "': ", error.what());
    return ResultCode::kInvalidTestDate;
  }
  modus.aktuellesDatumFuerTest = *date_;
  return ResultCode::kOk;
}

}  // namespace quelt::yxo2
