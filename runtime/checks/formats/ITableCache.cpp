/*
 * Builds the table cache in one pass at construction: each packed table is inflated, its CSV text
 * is split into columns, and the result is stored under the table's name. Later lookups only read
 * and return references into the cache, so these last no longer than it does. A missing table or
 * column and damaged data end in exceptions, not in empty results.
 */
#include "runtime/checks/formats/ITableCache.h"

#include <stdexcept>
#include <utility>

#include <zlib.h>

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

constexpr char kZellenTrenner = ';';

// Serves tables and columns alike; std::less<> in both maps lets find take the view without
// building a string.
template <typename Map>
const typename Map::mapped_type& at(const Map& map, std::string_view key) {
  const auto entry = map.find(key);
  if (entry == map.end()) throw std::out_of_range("invalid map<K, T> key");
  return entry->second;
}

std::string entpacke(const MetaTabellenDaten& tabelle) {
  std::string text(tabelle.laenge, '\0');
  uLongf laenge = text.size();
  // laenge goes in as the buffer size and comes back as the bytes written. Longer text fails with
  // a zlib code, but shorter text still yields Z_OK, hence the second test below.
  const int code = uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge,
                              reinterpret_cast<const Bytef*>(tabelle.daten.data()), tabelle.daten.size());
  if (code != Z_OK || laenge != tabelle.laenge) {
    throw std::runtime_error(std::to_string(code) + " != Z_OK || " + std::to_string(laenge) +
                             " != static_cast<uLongf>(" + std::to_string(tabelle.laenge) + ")");
  }
  return text;
}

Tabelle leseCsv(std::string_view name, std::string_view text) {
  const std::vector<std::string> zeilen = split(text, '\n');

  Tabelle tabelle;
  std::vector<std::vector<std::string>*> spalten;
  for (const std::string& kopf : split(zeilen.front(), kZellenTrenner)) {
    // These pointers stay valid while further columns are added, because std::map does not move
    // its elements.
    spalten.push_back(&tabelle[std::string(trim(kopf))]);
  }

  for (const std::string& zeile : std::span(zeilen).subspan(1)) {
    if (zeile.empty()) continue;
    const std::vector<std::string> zellen = split(zeile, kZellenTrenner);
    if (zellen.size() != spalten.size()) {
      throw std::runtime_error("Erroneous csv-file " + std::string(name) + " values " + zeile +
                               " do not correspond to header size " + std::to_string(spalten.size()));
    }
    // Each row adds one cell to each header position, so equal indexes in two columns belong to
    // the same row.
    for (std::size_t i = 0; i < zellen.size(); ++i) spalten[i]->emplace_back(trim(zellen[i]));
  }
  return tabelle;
}

}  // namespace

const std::vector<std::string>& getSpalte(const Tabelle& tabelle, std::string_view name) { return at(tabelle, name); }

ITableCache::ITableCache(std::span<const MetaTabellenDaten> tabellen) {
  for (const MetaTabellenDaten& tabelle : tabellen) {
    tabellen_.emplace(tabelle.name, leseCsv(tabelle.name, entpacke(tabelle)));
  }
}

const Tabelle& ITableCache::getTabelle(std::string_view name) const { return at(tabellen_, name); }

}  // namespace torvelrules_46_0
