/*
 * Builds the user data for the rule tests and condenses the outcome of a validation into short
 * lines that can be compared. A Block maps full paths to values, and its changes return copies, so
 * one clean block can serve as the start of many variants. Validation turns a Block into
 * TestDaten, runs the validator on it and reads the findings from the result object and the rules
 * that ran from the logger.
 */
#include "tests/generated/Block.h"

#include "runtime/base/text/Strings.h"

namespace quelt::test {

using namespace torvelrules_46_0;

namespace {

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole text is returned.
std::string lastElement(const std::string& path) { return path.substr(path.rfind('/') + 1); }

Findings summarise(const RecordingErgebnis& ergebnis) {
  Findings findings;
  for (const auto& finding : ergebnis.findings) {
    const std::string words[] = {finding.art == Meldungsart::kFehler ? "Fehler" : "Hinweis", finding.id,
                                 lastElement(finding.regel), lastElement(finding.feld.getPfad()),
                                 finding.kategorie == FehlerKategorie::kWertFehler ? "value" : "omission"};
    findings.push_back(join(words, ' '));
  }
  return findings;
}

}  // namespace

Block Block::header() {
  return Block()
      .with(kRoot, "Erstellungsdatum=20240110")
      .with(kSupplier, "Name=Lindner Strasse=Feldweg PLZ=12345 Ort=Au");
}

Block Block::with(std::string_view area, std::string_view changes) const {
  Block block = *this;
  // Changes apply from left to right, so the last one for a field wins. Blank and equals sign are
  // separators and cannot be part of a value.
  for (const std::string& change : split(changes, ' ')) {
    if (change.empty()) continue;
    const auto parts = split(change, '=');
    if (parts.at(1).empty()) {
      block.values_.erase(path(area, parts[0]));
    } else {
      block.values_[path(area, parts[0])] = parts[1];
    }
  }
  return block;
}

Block Block::withClean(std::string_view declaration) const {
  Block block = with(declaration, "Jahr=2023 Steuernummer=9123045678904 Kz09=12345");
  if (declaration == kReturn) return block.with(declaration, "Zeitraum=05 Kz81=1000 Kz83=190.00");
  if (declaration == kSpecialPayment) return block.with(declaration, "Kz38=100");
  // An extension needs no more than the common fields.
  return block;
}

TestDaten Block::daten() const {
  TestDaten daten;
  for (const auto& [pfad, wert] : values_) daten.add({pfad, wert});
  return daten;
}

// The clean return is for period 05 of 2023, which is over by this date, so it draws no hint about
// its period.
Validation::Validation() { modus.aktuellesDatumFuerTest = Zeitpunkt({2024, 1, 10}); }

Findings Validation::checkAll(const Block& block) {
  validator.checkAll(block.daten(), {}, ergebnis, modus, logger);
  return summarise(ergebnis);
}

Findings Validation::check(const Block& block, const std::vector<std::string>& changed) {
  std::set<RtExternalIdentifier> occurrences;
  IdentifierSet identifiers;
  // The identifiers are pointers into the set, whose elements do not move when more are inserted.
  // The set has to live until check returns.
  for (const std::string& pfad : changed) identifiers.insert(&*occurrences.insert(occurrence(pfad)).first);
  validator.check(block.daten(), identifiers, {}, ergebnis, modus, logger);
  return summarise(ergebnis);
}

std::vector<std::string> Validation::rulesRun() const {
  constexpr std::string_view kPrefix = "trace: mvk_";
  std::vector<std::string> rules;
  for (const std::string& line : logger.lines) {
    if (line.starts_with(kPrefix)) rules.push_back(split(line.substr(kPrefix.size()), ':').front());
  }
  return rules;
}

}  // namespace quelt::test
