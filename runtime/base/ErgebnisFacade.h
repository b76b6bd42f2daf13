#pragma once

#include <vector>

#include "runtime/base/identifiers/RtInternalIdentifier.h"
#include "runtime/base/interfaces/IErgebnis.h"

namespace torvelrules_46_0 {

struct ErgebnisEintrag {
  std::string meldungsId;
  /// A hint or an info, not an error.
  bool istHinweis;
  std::string regelName;
  std::string text;
  /// Named by its path.
  RtInternalIdentifier identifier;
  FehlerKategorie kategorie;
};

/// A result sink that only collects, for checks outside any block.
class ErgebnisFacade : public IErgebnis {
 public:
  void addInfo(const Meldung& meldung) override { add(meldung, true); }
  void addHinweis(const Meldung& meldung) override { add(meldung, true); }
  void addFehler(const Meldung& meldung) override { add(meldung, false); }
  int getAnzahl(FehlerKategorie kategorie) const override { return getAnzahlMitText({}, kategorie); }

  /// Counts the errors, hints and infos of the category, whatever the text.
  int getAnzahlMitText(std::string_view text, FehlerKategorie kategorie) const;
  const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

 private:
  void add(const Meldung& meldung, bool istHinweis);

  std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace torvelrules_46_0
