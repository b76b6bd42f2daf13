#pragma once

#include <string>
#include <string_view>

#include "runtime/base/DarstellungsInformation.h"
#include "runtime/base/dates/DatumsDarstellung.h"

namespace torvelrules_46_0 {

/// Display information, interpreted for one data type. Immutable; building it from an empty store allocates nothing.
class DarstellungsEinstellungen {
 public:
  /// `jahr` completes dates without a year. Throws `UngueltigeDarstellungsInformationException`.
  DarstellungsEinstellungen(char standardDezimalTrenner, const DarstellungsInformation& information, int jahr);

  bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
  bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

  /// Whether the caller chose a decimal separator.
  bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
  /// The separator in use: the caller's, else the data type's.
  char getDezimalTrenner() const { return dezimalTrenner_; }
  char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
  bool isDezimalTrennerNichtPunkt() const { return dezimalTrenner_ != '.'; }

  /// The display texts for true and false; "null" when unset.
  const std::string& getWertWahr() const { return information_.getWert(DarstellungsInformation::kWertWahr); }
  const std::string& getWertFalsch() const { return information_.getWert(DarstellungsInformation::kWertFalsch); }

  // As in `DatumsDarstellung`, except that without any display information they return their input.
  std::string getAnzeigeMuster(std::string_view muster) const;
  std::string anzeigeZuSpeicherDatum(std::string_view wert, std::string_view muster, bool teilbekannt) const;
  std::string speicherZuAnzeigeDatum(std::string_view wert, std::string_view muster, bool teilbekannt) const;
  std::string anzeigeZuSpeicherDatumBereich(std::string_view wert, std::string_view muster, std::string_view trenner,
                                            Jahreswechsel jahreswechsel) const;
  std::string speicherZuAnzeigeDatumBereich(std::string_view wert, std::string_view muster, std::string_view trenner,
                                            Jahreswechsel jahreswechsel) const;

  // As in `DatumsDarstellung`.
  std::string getDatumBereichTrenner(std::string_view standard) const {
    return datum_.getDatumBereichTrenner(standard);
  }
  bool brauchtSchlusspunkt(std::string_view muster) const { return datum_.brauchtSchlusspunkt(muster); }
  int getMaxAnzeigeLaenge(std::string_view muster) const { return datum_.getMaxAnzeigeLaenge(muster); }
  int getMinAnzeigeLaenge(std::string_view muster) const { return datum_.getMinAnzeigeLaenge(muster); }
  int getMaxAnzeigeLaengeBereich(std::string_view muster, std::string_view trenner) const {
    return datum_.getMaxAnzeigeLaengeBereich(muster, trenner);
  }
  int getMinAnzeigeLaengeBereich(std::string_view muster, std::string_view trenner) const {
    return datum_.getMinAnzeigeLaengeBereich(muster, trenner);
  }

 private:
  DarstellungsInformation information_;
  DatumsDarstellung datum_;
  bool konvertiereSteuernummer_;
  bool konvertiereEnumerationen_;
  bool dezimalTrennerGesetzt_;
  char standardDezimalTrenner_;
  char dezimalTrenner_;
};

enum class DezimalTrenner { kPunkt = 0, kKomma = 1 };

/// The separator as it is written inside a regular expression.
constexpr std::string_view getTrennerAlsRegex(DezimalTrenner trenner) {
  return trenner == DezimalTrenner::kPunkt ? "\\." : ",";
}

}  // namespace torvelrules_46_0
