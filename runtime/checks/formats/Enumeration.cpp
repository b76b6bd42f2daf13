/*
 * Builds the lookup structures of a closed enumeration, either from parallel lists or from a
 * table, and answers queries on them. Both constructors fill the list of keys, the key set and,
 * through ordneZu, the two maps between keys and display texts. Further columns are copied for a
 * list, but read from the borrowed table on demand, so that table must outlive the object. Lookups
 * that find nothing return a reference to a static empty object or the input itself.
 */
#include "runtime/checks/formats/Enumeration.h"

#include <algorithm>
#include <stdexcept>

namespace torvelrules_46_0 {
namespace {

const std::string& leererText() {
  static const std::string leer;
  return leer;
}

}  // namespace

// The key set is built from werte_, which works because werte_ is declared before it and so is
// initialised first.
Enumeration::Enumeration(const MetaFormatEnumerationDaten& daten)
    : werte_(daten.werte.begin(), daten.werte.end()),
      anzeigewerte_(daten.anzeigewerte.begin(), daten.anzeigewerte.end()),
      schluessel_(werte_.begin(), werte_.end()) {
  const std::size_t spalten = daten.kategorieSpalten.size();
  // The cells lie row by row: three keys with two columns need six cells, and the second key's
  // first cell has index 1 * 2 + 0 = 2.
  if (daten.kategorieWerte.size() < werte_.size() * spalten) {
    throw std::out_of_range("Die Enumeration hat nicht fuer jeden Wert alle Kategorien.");
  }
  for (std::size_t zeile = 0; zeile < werte_.size(); ++zeile) {
    // There may be fewer display texts than keys; the remaining keys then have none.
    if (zeile < anzeigewerte_.size()) ordneZu(werte_[zeile], anzeigewerte_[zeile]);
    for (std::size_t spalte = 0; spalte < spalten; ++spalte) {
      kategorien_[werte_[zeile]].emplace(daten.kategorieSpalten[spalte],
                                         daten.kategorieWerte[zeile * spalten + spalte]);
    }
  }
}

Enumeration::Enumeration(const MetaFormatTabellenEnumerationDaten& daten, const Tabelle& tabelle)
    : tabelle_(&tabelle), schluesselSpalte_(daten.schluesselSpalte) {
  const std::vector<std::string>& schluessel = getSpalte(tabelle, schluesselSpalte_);
  for (std::size_t zeile = 0; zeile < schluessel.size(); ++zeile) {
    // A key that occurs in several rows is listed once, at its first place, but its later rows
    // still count for the groups below.
    if (schluessel_.insert(schluessel[zeile]).second) werte_.push_back(schluessel[zeile]);

    std::vector<std::string> kategorieWerte;
    for (const std::string_view spalte : daten.kategorieSpalten) {
      kategorieWerte.push_back(getSpalte(tabelle, spalte).at(zeile));
    }
    // Rows with equal cells share a group. Without category columns, every key lands in the group
    // of the empty list.
    schluesselNachKategorie_[kategorieWerte].insert(schluessel[zeile]);
  }

  const auto anzeigeSpalte = tabelle.find(schluesselSpalte_ + "_Display");
  if (anzeigeSpalte == tabelle.end()) return;
  const auto& [name, anzeigewerte] = *anzeigeSpalte;
  if (anzeigewerte.size() != schluessel.size()) {
    throw std::invalid_argument("Inconsistent table for columns " + schluesselSpalte_ + " and " + name);
  }
  for (std::size_t zeile = 0; zeile < schluessel.size(); ++zeile) {
    // Must come before ordneZu, which enters the display text in the map; afterwards the test
    // would never find a new one.
    if (!anzeigeZuSchluessel_.contains(anzeigewerte[zeile])) anzeigewerte_.push_back(anzeigewerte[zeile]);
    ordneZu(schluessel[zeile], anzeigewerte[zeile]);
  }
}

void Enumeration::ordneZu(const std::string& schluessel, const std::string& anzeigewert) {
  // emplace keeps the first entry. If the keys 1 and 2 both show "Ja", both convert to "Ja", but
  // "Ja" converts back to 1.
  schluesselZuAnzeige_.emplace(schluessel, anzeigewert);
  anzeigeZuSchluessel_.emplace(anzeigewert, schluessel);
}

bool Enumeration::isAnzeigewert(std::string_view wert) const {
  return std::ranges::find(anzeigewerte_, wert) != anzeigewerte_.end();
}

std::string_view Enumeration::konvertiere(std::string_view wert, bool zurAnzeige) const {
  const TextMap& zuordnung = zurAnzeige ? schluesselZuAnzeige_ : anzeigeZuSchluessel_;
  const auto eintrag = zuordnung.find(wert);
  // The view points into the map or, for an unknown value, to the caller's own text, which must
  // then live long enough.
  return eintrag == zuordnung.end() ? wert : eintrag->second;
}

const std::string& Enumeration::getZelle(std::string_view schluessel, std::string_view spalte) const {
  if (tabelle_ == nullptr) {
    const auto zeile = kategorien_.find(std::string(schluessel));
    if (zeile == kategorien_.end()) return leererText();
    const auto zelle = zeile->second.find(std::string(spalte));
    return zelle == zeile->second.end() ? leererText() : zelle->second;
  }

  // The column is looked up under a composed name: with the key column "Land", a request for
  // "Name" reads "Land.Name".
  const auto zellen = tabelle_->find(schluesselSpalte_ + "." + std::string(spalte));
  if (zellen == tabelle_->end() || !isSchluessel(schluessel)) return leererText();
  const std::vector<std::string>& alle = getSpalte(*tabelle_, schluesselSpalte_);
  // The key is known to exist here, so the search succeeds; for a repeated key the first row
  // counts.
  return zellen->second.at(std::ranges::find(alle, schluessel) - alle.begin());
}

const std::set<std::string>& Enumeration::getSchluessel(const std::vector<std::string>& kategorieWerte) const {
  static const std::set<std::string> keine;
  const auto gruppe = schluesselNachKategorie_.find(kategorieWerte);
  return gruppe == schluesselNachKategorie_.end() ? keine : gruppe->second;
}

}  // namespace torvelrules_46_0
