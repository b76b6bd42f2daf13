#include "runtime/checks/formats/FormatDefinitionJa.h"

#include <algorithm>

#include "runtime/checks/catalogue/Reporting.h"

namespace torvelrules_46_0 {
namespace {

constexpr std::string_view kTrueValuePlatzhalter = "<trueValue>";

bool isGesetzt(std::string_view anzeigetext) { return anzeigetext != DarstellungsInformation::kNichtGesetzt; }

/// The caller's display text if there is one, else the format's own value.
std::string_view angezeigt(std::string_view anzeigetext, std::string_view eigenerWert) {
  return isGesetzt(anzeigetext) ? anzeigetext : eigenerWert;
}

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const MetaFormatJaDaten& daten)
    : IFormatDefinition(FormatTyp::kJa, feldtyp::kJa), wertWahr_(daten.wertWahr) {
  const int laenge = static_cast<int>(wertWahr_.size());
  setLaengenParameter(laenge, laenge);
  setParameter(format_parameter::kWertWahr, wertWahr_);
}

FormalErgebnis FormatDefinitionJa::validate(const FeldwertInfo& info, const IMetaDataValidierung& /*meta*/) const {
  const std::string_view ja = angezeigt(info.darstellung.getWertWahr(), wertWahr_);
  if (info.wert == ja) return FormalErgebnis::kGueltig;
  return meldeFormalenFehler("feldJaFalsch", RuntimeFormalErrorEnum::kFeldJaFalsch, info,
                             {{kTrueValuePlatzhalter, ja}});
}

std::string FormatDefinitionJa::konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung,
                                                bool zurAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.empty() || !isGesetzt(darstellung.getWertWahr())) return std::string(wert);
  return zurAnzeige ? darstellung.getWertWahr() : wertWahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const MetaFormatJaNeinDaten& daten)
    : IFormatDefinition(FormatTyp::kJaNein, feldtyp::kJaNein),
      wertWahr_(daten.wertWahr),
      wertFalsch_(daten.wertFalsch) {
  const int laengeWahr = static_cast<int>(wertWahr_.size());
  const int laengeFalsch = static_cast<int>(wertFalsch_.size());
  setLaengenParameter(std::min(laengeWahr, laengeFalsch), std::max(laengeWahr, laengeFalsch));
  setParameter(format_parameter::kWertWahr, wertWahr_);
  setParameter(format_parameter::kWertFalsch, wertFalsch_);
}

FormalErgebnis FormatDefinitionJaNein::validate(const FeldwertInfo& info, const IMetaDataValidierung& /*meta*/) const {
  const std::string_view ja = angezeigt(info.darstellung.getWertWahr(), wertWahr_);
  const std::string_view nein = angezeigt(info.darstellung.getWertFalsch(), wertFalsch_);
  if (info.wert == ja || info.wert == nein) return FormalErgebnis::kGueltig;
  return meldeFormalenFehler("feldJaNeinFalsch", RuntimeFormalErrorEnum::kFeldJaNeinFalsch, info,
                             {{kTrueValuePlatzhalter, ja}, {"<falseValue>", nein}});
}

std::string FormatDefinitionJaNein::konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung,
                                                    bool zurAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.empty()) return {};
  const std::string_view ja = angezeigt(darstellung.getWertWahr(), wertWahr_);
  const std::string_view nein = angezeigt(darstellung.getWertFalsch(), wertFalsch_);
  if (zurAnzeige) {
    if (wert == wertWahr_) return std::string(ja);
    if (wert == wertFalsch_) return std::string(nein);
  } else {
    if (wert == ja) return wertWahr_;
    if (wert == nein) return wertFalsch_;
  }
  return std::string(wert);
}

int FormatDefinitionJaNein::vergleicheWerte(std::string_view a, std::string_view b) const {
  return static_cast<int>(b == wertWahr_) - static_cast<int>(a == wertWahr_);
}

}  // namespace torvelrules_46_0
