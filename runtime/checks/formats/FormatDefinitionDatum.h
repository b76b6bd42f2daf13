#pragma once

#include "runtime/checks/catalogue/FehlerIds.h"
#include "runtime/checks/formats/FormatDaten.h"
#include "runtime/checks/formats/IFormatDefinition.h"

namespace torvelrules_46_0 {

/// A date, of which the format may allow parts to be unknown.
class FormatDefinitionDatum : public IFormatDefinition {
 public:
  explicit FormatDefinitionDatum(const MetaFormatDatumDaten& daten);

  FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const override;
  std::string konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                              IDefdatenSteuernummer* defdaten) const override;
  /// A partly known date comes at the end of its period.
  int vergleicheWerte(std::string_view a, std::string_view b) const override;
  const FormatDefinitionDatum* asDatum() const override { return this; }

  /// The stored form, such as "yyyyMMdd".
  const std::string& getDatumsmuster() const { return muster_; }
  bool isTeilbekannt() const { return teilbekanntArt_ != Teilbekanntheit::kBekannt; }
  /// What stands for the required form in the catalogue's texts.
  virtual std::string_view getFormatPlatzhalter() const { return "<dateFormat>"; }

 protected:
  /// For a range: `gesamtMuster` is the stored form of the whole value.
  FormatDefinitionDatum(const MetaFormatDatumBereichDaten& daten, std::string_view gesamtMuster);

  /// Whether the format refuses this date as too early.
  bool isZuFrueh(Zeitpunkt datum) const;
  /// Reports the catalogue's text with `anzeigeMuster` as the required form.
  FormalErgebnis melde(std::string_view errorKey, RuntimeFormalErrorEnum id, std::string_view anzeigeMuster,
                       const FeldwertInfo& info) const;

 private:
  std::string muster_;
  bool zusatzPruefung_;
  Teilbekanntheit teilbekanntArt_ = Teilbekanntheit::kBekannt;
};

}  // namespace torvelrules_46_0
