#pragma once

#include <string>
#include <vector>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/base/interfaces/IErgebnis.h"

namespace torvelrules_46_0 {

/// A result sink that keeps a copy of every finding and passes the finding on unchanged.
class ErgebnisWrapper : public IErgebnis {
 public:
  struct Eintrag {
    std::string regelName;
    std::string meldungsId;
    RtExternalIdentifier identifier;
    std::string text;
    FehlerKategorie kategorie;
    Meldungsart meldungsart;
  };

  explicit ErgebnisWrapper(IErgebnis& ergebnis) : ergebnis_(ergebnis) {}

  void addInfo(const Meldung& meldung) override;
  void addHinweis(const Meldung& meldung) override;
  void addFehler(const Meldung& meldung) override;
  int getAnzahl(FehlerKategorie kategorie) const override { return ergebnis_.getAnzahl(kategorie); }

  /// In the order of reporting.
  const std::vector<Eintrag>& getEintraege() const { return eintraege_; }

 private:
  void record(const Meldung& meldung, Meldungsart meldungsart);

  IErgebnis& ergebnis_;
  std::vector<Eintrag> eintraege_;
};

}  // namespace torvelrules_46_0
