/*
 * Reads the caller's text entries once, at construction, into flags, a separator character and a
 * date converter; afterwards the object only answers from them. The four date conversions hand
 * over to the date member, but give the value back as it came when the store holds no entries. A
 * single entry under whatever key, even one unrelated to dates, is enough to send values through
 * the converter.
 */
#include "runtime/base/DarstellungsEinstellungen.h"

#include "runtime/base/Exceptions.h"

namespace torvelrules_46_0 {
namespace {

using Info = DarstellungsInformation;

// Accepts exactly "." or ",". An empty value, or one stored as the text "null", is refused as
// well, so front() has a character to return.
char readDezimalTrenner(const Info& information) {
  const std::string& trenner = information.getWert(Info::kDezimalTrenner);
  if (trenner != "." && trenner != ",") {
    throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                     "' in Darstellungsinformation.");
  }
  return trenner.front();
}

}  // namespace

// Members are initialised in the order of their declaration in the class, so
// dezimalTrennerGesetzt_ must stay declared before dezimalTrenner_, which reads it. An option is
// on only for exactly "j"; "J" or an absent entry, which reads as "null", leaves it off. With ','
// as the data type's separator, an entry "." yields '.', and no entry yields ','.
DarstellungsEinstellungen::DarstellungsEinstellungen(char standardDezimalTrenner,
                                                     const DarstellungsInformation& information, int jahr)
    : information_(information),
      datum_(jahr, information),
      konvertiereSteuernummer_(information.getWert(Info::kKonvertiereSteuernummer) == Info::kJa),
      konvertiereEnumerationen_(information.getWert(Info::kKonvertiereEnumerationen) == Info::kJa),
      dezimalTrennerGesetzt_(information.contains(Info::kDezimalTrenner)),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(dezimalTrennerGesetzt_ ? readDezimalTrenner(information) : standardDezimalTrenner) {}

std::string DarstellungsEinstellungen::getAnzeigeMuster(std::string_view muster) const {
  return datum_.getAnzeigeMuster(muster);
}

std::string DarstellungsEinstellungen::anzeigeZuSpeicherDatum(std::string_view wert, std::string_view muster,
                                                              bool teilbekannt) const {
  // Without entries the value is not even parsed, so a malformed date passes through here without
  // an error.
  if (information_.isEmpty()) return std::string(wert);
  return datum_.anzeigeZuSpeicherDatum(wert, muster, teilbekannt);
}

std::string DarstellungsEinstellungen::speicherZuAnzeigeDatum(std::string_view wert, std::string_view muster,
                                                              bool teilbekannt) const {
  if (information_.isEmpty()) return std::string(wert);
  return datum_.speicherZuAnzeigeDatum(wert, muster, teilbekannt);
}

std::string DarstellungsEinstellungen::anzeigeZuSpeicherDatumBereich(std::string_view wert, std::string_view muster,
                                                                     std::string_view trenner,
                                                                     Jahreswechsel jahreswechsel) const {
  if (information_.isEmpty()) return std::string(wert);
  return datum_.anzeigeZuSpeicherDatumBereich(wert, muster, trenner, jahreswechsel);
}

std::string DarstellungsEinstellungen::speicherZuAnzeigeDatumBereich(std::string_view wert, std::string_view muster,
                                                                     std::string_view trenner,
                                                                     Jahreswechsel jahreswechsel) const {
  if (information_.isEmpty()) return std::string(wert);
  return datum_.speicherZuAnzeigeDatumBereich(wert, muster, trenner, jahreswechsel);
}

}  // namespace torvelrules_46_0
