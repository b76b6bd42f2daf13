#pragma once

#include <atomic>

#include "runtime/base/text/Pattern.h"
#include "runtime/checks/formats/Enumeration.h"
#include "runtime/checks/formats/FormatDaten.h"
#include "runtime/checks/formats/IFormatDefinition.h"

namespace torvelrules_46_0 {

/// Free text, and the closed and open enumerations.
class FormatDefinitionString final : public IFormatDefinition {
 public:
  explicit FormatDefinitionString(const MetaFormatStringDaten& daten);
  explicit FormatDefinitionString(const MetaFormatEnumerationDaten& daten);
  explicit FormatDefinitionString(const MetaFormatOffeneEnumerationDaten& daten);
  /// The cache must outlive the definition.
  FormatDefinitionString(const MetaFormatTabellenEnumerationDaten& daten, const ITableCache& tabellen);

  /// Throws `std::runtime_error` when the format's pattern does not compile.
  FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const override;
  std::string konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                              IDefdatenSteuernummer* defdaten) const override;
  /// In the order of a closed enumeration's keys; else alphabetically, without regard to case.
  int vergleicheWerte(std::string_view a, std::string_view b) const override;
  bool isNoValueValidation() const override { return noValueValidation_; }
  const FormatDefinitionString* asString() const override { return this; }

  /// The format's own error text, else the catalogue's for an invalid value.
  std::string getFehlertext() const;
  int getAnzeigeMinLaenge() const { return anzeigeMinLaenge_; }
  int getAnzeigeMaxLaenge() const { return anzeigeMaxLaenge_; }

  /// What a further column of the enumeration holds for a key; empty for an unknown key or column.
  const std::string& getAnzeigewert(std::string_view schluessel, std::string_view spalte) const {
    return enumeration_.getZelle(schluessel, spalte);
  }
  /// The keys whose rows have these values in the category columns; none unless a table backs the enumeration.
  const std::set<std::string>& lookupEnumeration(const std::vector<std::string>& kategorieWerte) const {
    return enumeration_.getSchluessel(kategorieWerte);
  }

 private:
  void setEnumerationParameter(std::vector<std::string> werte);
  const Pattern& getPattern() const;
  bool isAufgezaehlt(std::string_view wert, const DarstellungsEinstellungen& darstellung) const;

  int minLaenge_ = kKeineVorgabe;
  int maxLaenge_ = kKeineVorgabe;
  int anzeigeMinLaenge_ = kKeineVorgabe;
  int anzeigeMaxLaenge_ = kKeineVorgabe;
  std::string muster_;
  std::string fehlertext_;
  bool zeilenumbruchErlaubt_ = false;
  bool noValueValidation_ = false;
  /// Without keys unless the format is a closed enumeration.
  Enumeration enumeration_;
  /// Looked up on first use, so that checking a value takes no lock.
  mutable std::atomic<const Pattern*> pattern_ = nullptr;
};

}  // namespace torvelrules_46_0
