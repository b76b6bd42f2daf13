#pragma once

#include "comp/queltyxo2/data/IYXODaten.h"
#include "comp/queltyxo2/result/Bearbeitungsergebnis.h"
#include "runtime/base/interfaces/IErgebnis.h"

namespace torvelrules_46_0 {
class IMetaDatenartVZApp;
}

namespace quelt::yxo2 {

/// Turns the rule runtime's findings on one block into entries of the request's result, and counts them. Borrows all
/// that it is given.
class YxoErgebnisAdapter final : public rules::IErgebnis {
 public:
  YxoErgebnisAdapter(const iface::IControlData& controlData, const IYXODaten& daten,
                     const rules::IMetaDatenartVZApp& datenart, Bearbeitungsergebnis& ergebnis);

  /// The result document has no place for infos.
  void addInfo(const rules::Meldung& /*meldung*/) override {}
  void addHinweis(const rules::Meldung& meldung) override;
  /// A test case may use a test identification number: that error is dropped.
  void addFehler(const rules::Meldung& meldung) override;

  int getAnzahl(rules::FehlerKategorie kategorie) const override;
  int getAnzahlHinweise() const { return hinweise_; }

 private:
  Pruefmeldung toPruefmeldung(const rules::Meldung& meldung) const;
  /// For a finding past the result's limits, which is not built.
  void zaehle(const rules::Meldung& meldung, void (Bearbeitungsergebnis::*zaehleMeldung)());

  const IYXODaten& daten_;
  const rules::IMetaDatenartVZApp& datenart_;
  Bearbeitungsergebnis& ergebnis_;
  bool pfadDV_;
  bool testCase_;
  int hinweise_ = 0;
  int wertFehler_ = 0;
  int auslassungsFehler_ = 0;
};

}  // namespace quelt::yxo2
