#pragma once

#include "runtime/checks/formats/FormatDefinitionDatum.h"

namespace torvelrules_46_0 {

/// Two fully known dates, of which the second is not the earlier.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
 public:
  explicit FormatDefinitionDatumBereich(const MetaFormatDatumBereichDaten& daten);

  FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const override;
  std::string konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                              IDefdatenSteuernummer* defdaten) const override;
  /// By the starts.
  int vergleicheWerte(std::string_view a, std::string_view b) const override;
  const FormatDefinitionDatumBereich* asDatumBereich() const override { return this; }
  std::string_view getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

  /// The separator of the stored form.
  const std::string& getBereichTrenner() const { return bereichTrenner_; }
  Jahreswechsel getJahreswechsel() const { return jahreswechsel_; }

 private:
  std::string bereichTrenner_;
  Jahreswechsel jahreswechsel_;
};

}  // namespace torvelrules_46_0
