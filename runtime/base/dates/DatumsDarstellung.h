#pragma once

#include <string>
#include <string_view>

#include "runtime/base/DarstellungsInformation.h"
#include "runtime/base/dates/DateRanges.h"

namespace torvelrules_46_0 {

/// How a caller wants dates entered and shown, and the conversions between that form and the stored one. Everywhere,
/// `muster` is the stored format and `trenner` the stored range separator.
class DatumsDarstellung {
 public:
  /// `jahr` completes dates without a year. Throws `UngueltigeDarstellungsInformationException`.
  DatumsDarstellung(int jahr, const DarstellungsInformation& information);

  /// The format in which dates are shown.
  std::string getAnzeigeMuster(std::string_view muster) const;
  /// The caller's range separator, else `standard`.
  std::string getDatumBereichTrenner(std::string_view standard) const;
  /// Whether a date of day and month is shown with a closing point, as in "24.12.".
  bool brauchtSchlusspunkt(std::string_view muster) const;

  // The conversions throw like `parseDate`.
  std::string anzeigeZuSpeicherDatum(std::string_view wert, std::string_view muster, bool teilbekannt) const;
  std::string speicherZuAnzeigeDatum(std::string_view wert, std::string_view muster, bool teilbekannt) const;
  std::string anzeigeZuSpeicherDatumBereich(std::string_view wert, std::string_view muster, std::string_view trenner,
                                            Jahreswechsel jahreswechsel) const;
  std::string speicherZuAnzeigeDatumBereich(std::string_view wert, std::string_view muster, std::string_view trenner,
                                            Jahreswechsel jahreswechsel) const;

  int getMaxAnzeigeLaenge(std::string_view muster) const;
  int getMinAnzeigeLaenge(std::string_view muster) const;
  int getMaxAnzeigeLaengeBereich(std::string_view muster, std::string_view trenner) const;
  int getMinAnzeigeLaengeBereich(std::string_view muster, std::string_view trenner) const;

 private:
  std::string datumTrenner_;
  std::string datumBereichTrenner_;
  std::string reihenfolge_;
  bool nullenOptional_ = false;
  int jahr_;
};

}  // namespace torvelrules_46_0
