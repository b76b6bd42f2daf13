#pragma once

#include "runtime/checks/formats/FormatDaten.h"
#include "runtime/checks/formats/IFormatDefinition.h"

namespace torvelrules_46_0 {

/// A field whose only value is yes.
class FormatDefinitionJa final : public IFormatDefinition {
 public:
  explicit FormatDefinitionJa(const MetaFormatJaDaten& daten);

  FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const override;
  std::string konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                              IDefdatenSteuernummer* defdaten) const override;
  int vergleicheWerte(std::string_view /*a*/, std::string_view /*b*/) const override { return 0; }

 private:
  std::string wertWahr_;
};

/// A field that holds yes or no.
class FormatDefinitionJaNein final : public IFormatDefinition {
 public:
  explicit FormatDefinitionJaNein(const MetaFormatJaNeinDaten& daten);

  FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const override;
  std::string konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                              IDefdatenSteuernummer* defdaten) const override;
  /// Yes comes first.
  int vergleicheWerte(std::string_view a, std::string_view b) const override;

 private:
  std::string wertWahr_;
  std::string wertFalsch_;
};

}  // namespace torvelrules_46_0
