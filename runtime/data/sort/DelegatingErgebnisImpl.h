#pragma once

#include "runtime/base/interfaces/IErgebnis.h"

namespace torvelrules_46_0 {

/// Passes findings on to a borrowed sink, except those about an identification number that is valid for tests only.
class DelegatingErgebnisImpl final : public IErgebnis {
 public:
  explicit DelegatingErgebnisImpl(IErgebnis& target) : target_(target) {}

  void addInfo(const Meldung& meldung) override { pass(&IErgebnis::addInfo, meldung); }
  void addHinweis(const Meldung& meldung) override { pass(&IErgebnis::addHinweis, meldung); }
  void addFehler(const Meldung& meldung) override { pass(&IErgebnis::addFehler, meldung); }
  int getAnzahl(FehlerKategorie kategorie) const override { return target_.getAnzahl(kategorie); }

 private:
  void pass(void (IErgebnis::*add)(const Meldung&), const Meldung& meldung) {
    if (meldung.meldungsId != kTestIdNummer) (target_.*add)(meldung);
  }

  IErgebnis& target_;
};

}  // namespace torvelrules_46_0
