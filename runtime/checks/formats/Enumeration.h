#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/checks/formats/FormatDaten.h"
#include "runtime/checks/formats/FormatParameter.h"
#include "runtime/checks/formats/ITableCache.h"

namespace torvelrules_46_0 {

/// The keys of a closed enumeration, with their display texts and further columns. Immutable.
class Enumeration {
 public:
  /// No keys at all.
  Enumeration() = default;
  /// Throws `std::out_of_range` when cells of the further columns are missing.
  explicit Enumeration(const MetaFormatEnumerationDaten& daten);
  /// Borrows the table. Throws `std::out_of_range` for a missing column, and `std::invalid_argument` when keys and
  /// display texts differ in number.
  Enumeration(const MetaFormatTabellenEnumerationDaten& daten, const Tabelle& tabelle);

  const std::vector<std::string>& getWerte() const { return werte_; }
  const std::vector<std::string>& getAnzeigewerte() const { return anzeigewerte_; }
  const EnumerationKategorien& getKategorien() const { return kategorien_; }
  bool hatAnzeigewerte() const { return !schluesselZuAnzeige_.empty(); }

  bool isSchluessel(std::string_view wert) const { return schluessel_.contains(wert); }
  bool isAnzeigewert(std::string_view wert) const;
  /// The display text of a key (`zurAnzeige`) or the key of a display text; any other value as it is.
  std::string_view konvertiere(std::string_view wert, bool zurAnzeige) const;

  /// Empty for an unknown key or column.
  const std::string& getZelle(std::string_view schluessel, std::string_view spalte) const;
  /// The keys of the table's rows that have these cells in the category columns.
  const std::set<std::string>& getSchluessel(const std::vector<std::string>& kategorieWerte) const;

 private:
  using TextMap = std::map<std::string, std::string, std::less<>>;

  void ordneZu(const std::string& schluessel, const std::string& anzeigewert);

  std::vector<std::string> werte_;
  std::vector<std::string> anzeigewerte_;
  std::set<std::string, std::less<>> schluessel_;
  TextMap schluesselZuAnzeige_;
  TextMap anzeigeZuSchluessel_;

  // Of an enumeration given by lists.
  EnumerationKategorien kategorien_;

  // Of an enumeration backed by a table.
  const Tabelle* tabelle_ = nullptr;
  std::string schluesselSpalte_;
  std::map<std::vector<std::string>, std::set<std::string>> schluesselNachKategorie_;
};

}  // namespace torvelrules_46_0
