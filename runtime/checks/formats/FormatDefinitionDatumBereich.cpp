#include "runtime/checks/formats/FormatDefinitionDatumBereich.h"

#include "runtime/base/dates/DateParsing.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

std::string bereichsMuster(std::string_view muster, std::string_view trenner) {
  return std::string(muster).append(trenner).append(muster);
}

}  // namespace

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const MetaFormatDatumBereichDaten& daten)
    : FormatDefinitionDatum(daten, bereichsMuster(daten.muster, daten.bereichTrenner)),
      bereichTrenner_(daten.bereichTrenner),
      jahreswechsel_(daten.jahreswechsel) {}

FormalErgebnis FormatDefinitionDatumBereich::validate(const FeldwertInfo& info,
                                                      const IMetaDataValidierung& meta) const {
  using enum RuntimeFormalErrorEnum;
  const std::string muster = info.darstellung.getAnzeigeMuster(getDatumsmuster());
  const std::string trenner = info.darstellung.getDatumBereichTrenner(bereichTrenner_);
  const auto fehler = [&](std::string_view errorKey, RuntimeFormalErrorEnum id) {
    return melde(errorKey, id, bereichsMuster(muster, trenner), info);
  };
  if (!contains(info.wert, trenner)) return fehler("datumBereichTrennerFehlt", kDatumBereichFormatFalsch);

  const bool schlusspunkt = info.darstellung.brauchtSchlusspunkt(getDatumsmuster());
  const auto [anfang, ende] =
      parseDateRange(info.wert, trenner, muster, schlusspunkt, jahreswechsel_, meta.getVZJahr());
  const std::optional<Zeitpunkt> von = tryParseDateStrict(anfang);
  const std::optional<Zeitpunkt> bis = tryParseDateStrict(ende);
  if (!von || !bis) return fehler("datumBereichFormatFalsch", kDatumBereichFormatFalsch);
  if (*bis < *von) return fehler("datumBereichNichtGueltig", kDatumBereichNichtGueltig);
  if (isZuFrueh(*von)) return fehler("datumBereichDatumFalsch", kDatumBereichVor1900);
  return FormalErgebnis::kGueltig;
}

std::string FormatDefinitionDatumBereich::konvertiereWert(std::string_view wert,
                                                          const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                                                          IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.empty()) return {};
  return zurAnzeige
             ? darstellung.speicherZuAnzeigeDatumBereich(wert, getDatumsmuster(), bereichTrenner_, jahreswechsel_)
             : darstellung.anzeigeZuSpeicherDatumBereich(wert, getDatumsmuster(), bereichTrenner_, jahreswechsel_);
}

int FormatDefinitionDatumBereich::vergleicheWerte(std::string_view a, std::string_view b) const {
  return FormatDefinitionDatum::vergleicheWerte(splitRange(a, bereichTrenner_).front(),
                                                splitRange(b, bereichTrenner_).front());
}

}  // namespace torvelrules_46_0
