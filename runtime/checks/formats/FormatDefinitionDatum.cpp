#include "runtime/checks/formats/FormatDefinitionDatum.h"

#include <iterator>
#include <vector>

#include "runtime/base/dates/DateFormats.h"
#include "runtime/base/dates/DateParsing.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/checks/catalogue/Reporting.h"
#include "runtime/checks/formats/CommonChecks.h"

namespace torvelrules_46_0 {
namespace {

constexpr int kFruehestesJahr = 1900;
constexpr std::string_view kDatumFalsch = "datumFalsch";

/// By the code of the `Teilbekanntheit`.
constexpr std::string_view kTeilbekanntNamen[] = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};

std::string mitDeutschenBuchstaben(std::string_view muster) {
  return ersetzePlatzhalter(std::string(muster), {{"d", "T"}, {"y", "J"}});
}

/// As messages show a pattern: "d.M.yyyy" becomes "TT.MM.JJJJ".
std::string fuerMeldung(std::string_view muster) {
  // "AM/PM" comes last, or its M would be doubled too.
  return ersetzePlatzhalter(std::string(muster),
                            {{"dd", "d"}, {"d", "TT"}, {"MM", "M"}, {"M", "MM"}, {"y", "J"}, {"a", "AM/PM"}});
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const MetaFormatDatumDaten& daten)
    : IFormatDefinition(FormatTyp::kDatum, feldtyp::kDatum),
      muster_(daten.muster),
      zusatzPruefung_(daten.zusatzPruefung),
      teilbekanntArt_(daten.teilbekanntArt) {
  const int laenge = lengthWithoutQuotes(muster_);
  setLaengenParameter(laenge, laenge);
  setParameter(format_parameter::kFormat, mitDeutschenBuchstaben(muster_));
  if (const auto art = static_cast<std::size_t>(teilbekanntArt_); art < std::size(kTeilbekanntNamen)) {
    setParameter(format_parameter::kTeilBekanntArt, std::string(kTeilbekanntNamen[art]));
  }
}

FormatDefinitionDatum::FormatDefinitionDatum(const MetaFormatDatumBereichDaten& daten, std::string_view gesamtMuster)
    : IFormatDefinition(FormatTyp::kDatumBereich, feldtyp::kDatumBereich),
      muster_(daten.muster),
      zusatzPruefung_(daten.zusatzPruefung) {
  const int laenge = static_cast<int>(gesamtMuster.size());
  setLaengenParameter(laenge, laenge);
  setParameter(format_parameter::kFormat, mitDeutschenBuchstaben(gesamtMuster));
}

FormalErgebnis FormatDefinitionDatum::validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const {
  using enum RuntimeFormalErrorEnum;
  if (info.logger.isDebugEnabled()) info.logger.debug("Validiere Datum <###> .");

  const std::string anzeigeMuster = info.darstellung.getAnzeigeMuster(muster_);
  DatumMitFormat datum(info.wert, anzeigeMuster);
  completeDateValue(datum, muster_, info.darstellung.brauchtSchlusspunkt(muster_), meta.getVZJahr());

  if (isTeilbekannt() && hasDateParts(datum)) {
    const auto id = static_cast<RuntimeFormalErrorEnum>(pruefeTeilbekanntheit(datum, teilbekanntArt_));
    if (id != kKeinFehler) return meldeFormalenFehler(kDatumFalsch, id, info);
    // The unknown parts are permitted; what is known must still make a date.
    std::vector<TeilbekanntheitsArt> gesetzt;
    setzeStandardTeile(datum, gesetzt);
  }

  const std::optional<Zeitpunkt> zeitpunkt = tryParseDateStrict(datum);
  if (!zeitpunkt) return melde("datumFormatFalsch", kDatumFormatFalsch, anzeigeMuster, info);
  if (isZuFrueh(*zeitpunkt)) return melde(kDatumFalsch, kDatumVor1900, anzeigeMuster, info);
  return FormalErgebnis::kGueltig;
}

bool FormatDefinitionDatum::isZuFrueh(Zeitpunkt datum) const {
  return zusatzPruefung_ && datum.date().year() < kFruehestesJahr;
}

FormalErgebnis FormatDefinitionDatum::melde(std::string_view errorKey, RuntimeFormalErrorEnum id,
                                            std::string_view anzeigeMuster, const FeldwertInfo& info) const {
  return meldeFormalenFehler(errorKey, id, info, {{getFormatPlatzhalter(), fuerMeldung(anzeigeMuster)}});
}

std::string FormatDefinitionDatum::konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung,
                                                   bool zurAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.empty()) return {};
  return zurAnzeige ? darstellung.speicherZuAnzeigeDatum(wert, muster_, isTeilbekannt())
                    : darstellung.anzeigeZuSpeicherDatum(wert, muster_, isTeilbekannt());
}

int FormatDefinitionDatum::vergleicheWerte(std::string_view a, std::string_view b) const {
  return vergleiche(zeitpunktFuerVergleich({a, muster_}), zeitpunktFuerVergleich({b, muster_}));
}

}  // namespace torvelrules_46_0
