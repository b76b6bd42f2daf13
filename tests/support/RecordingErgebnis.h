/*
 * Turns each reported message into a record of its own, so tests can look at the findings after
 * the run in the order they came. The three add methods differ only in the kind they pass to
 * record; ids, regeln and texts each read one string of every record through column.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "runtime/base/identifiers/RtExternalIdentifier.h"
#include "runtime/base/interfaces/IErgebnis.h"

namespace quelt::test {

/// A result sink that keeps every finding.
class RecordingErgebnis : public torvelrules_46_0::IErgebnis {
 public:
  using Art = torvelrules_46_0::Meldungsart;
  using Identifier = torvelrules_46_0::RtExternalIdentifier;
  using Kategorie = torvelrules_46_0::FehlerKategorie;
  using Meldung = torvelrules_46_0::Meldung;

  struct Finding {
    Art art;
    std::string regel;
    std::string id;
    Identifier feld;
    std::string text;
    Kategorie kategorie;
    std::set<Identifier> beteiligteFelder;
  };

  void addInfo(const Meldung& meldung) override { record(Art::kInfo, meldung); }
  void addHinweis(const Meldung& meldung) override { record(Art::kHinweis, meldung); }
  void addFehler(const Meldung& meldung) override { record(Art::kFehler, meldung); }

  /// Counts errors only, as the module's sink does.
  int getAnzahl(Kategorie kategorie) const override {
    return static_cast<int>(std::ranges::count_if(findings, [&](const Finding& finding) {
      return finding.art == Art::kFehler && finding.kategorie == kategorie;
    }));
  }

  std::vector<std::string> ids() const { return column(&Finding::id); }
  std::vector<std::string> regeln() const { return column(&Finding::regel); }
  std::vector<std::string> texts() const { return column(&Finding::text); }

  std::vector<Finding> findings;

 private:
  void record(Art art, const Meldung& meldung) {
    findings.push_back(
        {art, meldung.regelName, meldung.meldungsId, Identifier(meldung.identifier), meldung.text, meldung.kategorie});
    // The message holds pointers, so the fields themselves are copied and none may be null. The
    // set sorts them and drops duplicates.
    for (const auto* feld : meldung.beteiligteFelder) findings.back().beteiligteFelder.emplace(*feld);
  }

  // The member pointer picks the string to read. The result has one entry for each finding,
  // repeated values included, so its positions match those in findings.
  std::vector<std::string> column(std::string Finding::*member) const {
    std::vector<std::string> values;
    values.reserve(findings.size());
    for (const Finding& finding : findings) values.push_back(finding.*member);
    return values;
  }
};

}  // namespace quelt::test
