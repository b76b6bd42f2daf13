/*
 * Packs a CSV text with zlib and wraps it as a cache with one table.
 */
#include "tests/support/TableCaches.h"

#include <vector>

#include <zlib.h>

namespace quelt::test {

using namespace torvelrules_46_0;

std::string compressed(std::string_view text) {
  uLongf size = compressBound(text.size());
  std::string bytes(size, '\0');
  // The size goes in as the capacity and comes back as the length used, hence the cut below.
  compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
  return bytes.substr(0, size);
}

ITableCache cacheOf(std::string_view csv) {
  return ITableCache(std::vector<MetaTabellenDaten>{{"T", csv.size(), compressed(csv)}});
}

}  // namespace quelt::test
