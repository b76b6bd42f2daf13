#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvelrules_46_0 {

/// A table that a rule set ships: a CSV text with ';' between the cells and the column names in its first line.
struct MetaTabellenDaten {
  std::string_view name;
  /// The size of the text in bytes.
  std::size_t laenge = 0;
  /// The text as a zlib stream.
  std::string_view daten;
};

/// The cells of each column, in row order.
using Tabelle = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Throws `std::out_of_range` when the table has no such column.
const std::vector<std::string>& getSpalte(const Tabelle& tabelle, std::string_view name);

/// The unpacked tables of a rule set. Immutable.
class ITableCache {
 public:
  /// Of two tables with one name, the first counts. Throws `std::runtime_error` for damaged data.
  explicit ITableCache(std::span<const MetaTabellenDaten> tabellen);
  virtual ~ITableCache() = default;

  /// Throws `std::out_of_range` when there is no such table.
  const Tabelle& getTabelle(std::string_view name) const;

 private:
  std::map<std::string, Tabelle, std::less<>> tabellen_;
};

}  // namespace torvelrules_46_0
