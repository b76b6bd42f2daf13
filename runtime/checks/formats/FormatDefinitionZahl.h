#pragma once

#include <optional>

#include "runtime/base/numbers/RationalNumber.h"
#include "runtime/checks/catalogue/FehlerIds.h"
#include "runtime/checks/formats/FormatDaten.h"
#include "runtime/checks/formats/IFormatDefinition.h"

namespace torvelrules_46_0 {

struct ZahlFehler;

/// Plain numbers and money amounts of at most 15 digits.
class FormatDefinitionZahl final : public IFormatDefinition {
 public:
  /// Throws `std::runtime_error` for a record that demands more decimal places than it permits.
  explicit FormatDefinitionZahl(const MetaFormatZahlDaten& daten);

  FormalErgebnis validate(const FeldwertInfo& info, const IMetaDataValidierung& meta) const override;
  std::string konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung, bool zurAnzeige,
                              IDefdatenSteuernummer* defdaten) const override;
  int vergleicheWerte(std::string_view a, std::string_view b) const override;
  /// "0", with as many decimal places as the format prescribes exactly.
  std::string getNullWert(const IMetaDataValidierung& meta, const DarstellungsInformation& information) const override;
  const FormatDefinitionZahl* asZahl() const override { return this; }

  /// Whether values may be negative.
  bool isVorzeichenErlaubt() const { return vorzeichenErlaubt_; }

 private:
  struct Ziffern;

  /// The text of the record and its value.
  struct Grenze {
    std::string text;
    RationalNumber wert;
  };

  // The first thing that is wrong, or null.
  const ZahlFehler* findeFehler(std::string_view wert, char trenner) const;
  const ZahlFehler* pruefeVorzeichen(const Ziffern& zahl) const;
  const ZahlFehler* pruefeStellen(const Ziffern& zahl) const;
  const ZahlFehler* pruefeGroesse(std::string_view wert) const;

  FormalErgebnis melde(const ZahlFehler& fehler, const FeldwertInfo& info) const;
  RuntimeFormalErrorEnum getFehlerId(const ZahlFehler& fehler) const;

  bool isGanzzahlig() const { return nachkommastellen_ == 0 && maxNachkommastellen_ < 1; }
  bool hatFesteNachkommastellen() const {
    return nachkommastellen_ > 0 &&
           (maxNachkommastellen_ == nachkommastellen_ || maxNachkommastellen_ == kKeineVorgabe);
  }

  bool istZahl_;
  bool vorzeichenErlaubt_;
  bool nullErlaubt_;
  bool fuehrendeNullenErlaubt_;
  int vorkommastellen_;
  int nachkommastellen_;
  int maxNachkommastellen_;
  int minLaenge_;
  int maxLaenge_;
  std::optional<Grenze> minWert_;
  std::optional<Grenze> maxWert_;
  /// One '0' for each decimal place; empty unless their number is fixed.
  std::string nullen_;
};

}  // namespace torvelrules_46_0
