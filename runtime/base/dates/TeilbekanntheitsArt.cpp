/*
 * Reads and replaces single parts of a date text by looking up their place in the format. One
 * search serves both directions, so reading and writing agree on where a part lies. The test for
 * an unknown part and the conditional replacement are built on these two.
 */
#include "runtime/base/dates/TeilbekanntheitsArt.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "runtime/base/dates/DateFormats.h"

namespace torvelrules_46_0 {
namespace {

struct Stretch {
  std::size_t start;
  std::size_t length;
};

/// Where the part stands in the value: in the same piece as in the format, or without a separator at the same place.
std::optional<Stretch> locate(const DatumMitFormat& datum, TeilbekanntheitsArt teil) {
  const std::string_view format = datum.format;
  const std::string_view wert = datum.wert;
  const std::size_t first = format.find(teil.kennzeichen);
  if (first == std::string_view::npos) return std::nullopt;

  const std::string_view separatorText = dateSeparator(format);
  // Without a separator the positions carry over directly: in ddMMyyyy the month is at 2 with
  // length 2. A value that ends inside the part counts as not having it.
  if (separatorText.empty()) {
    const std::size_t end = format.rfind(teil.kennzeichen) + 1;
    if (end > wert.size()) return std::nullopt;
    return Stretch{first, end - first};
  }

  const char separator = separatorText.front();
  if (separator == teil.kennzeichen) {
    throw std::runtime_error("Illegales TeilbekanntesDatum " + datum.format + ", " + separator);
  }
  // Skips as many separators in the value as precede the part in the format, so pieces may differ
  // in width: for dd.MM.yyyy, the year of 1.5.2023 starts at 4.
  std::size_t start = 0;
  for (auto piecesBefore = std::ranges::count(format.substr(0, first), separator); piecesBefore > 0; --piecesBefore) {
    const std::size_t end = wert.find(separator, start);
    if (end == std::string_view::npos) return std::nullopt;
    start = end + 1;
  }
  // The last piece has no separator after it and runs to the end of the value.
  return Stretch{start, std::min(wert.find(separator, start), wert.size()) - start};
}

}  // namespace

TeilbekanntheitsArt TeilbekanntheitsArt::get(char buchstabe) {
  switch (buchstabe) {
    case 'J':
      return kTeilJahr;
    case 'M':
      return kTeilMonat;
    case 'T':
      return kTeilTag;
    default:
      throw std::runtime_error(std::string("Unerlaubte Eingabe ") + buchstabe);
  }
}

std::string teilText(const DatumMitFormat& datum, TeilbekanntheitsArt teil) {
  const std::optional<Stretch> stretch = locate(datum, teil);
  return stretch ? datum.wert.substr(stretch->start, stretch->length) : std::string();
}

bool istUnbekannt(const DatumMitFormat& datum, TeilbekanntheitsArt teil) {
  // The comparison is exact, so neither a single zero nor a missing part counts as unknown.
  return teilText(datum, teil) == teil.fuellwert;
}

bool setzeTeil(DatumMitFormat& datum, TeilbekanntheitsArt teil, std::string_view text) {
  const std::optional<Stretch> stretch = locate(datum, teil);
  if (!stretch || datum.wert.compare(stretch->start, stretch->length, text) == 0) return false;
  // The new text may have another length. In a format without separators it must keep the width of
  // the part, or the parts behind it shift and are no longer found at their places.
  datum.wert.replace(stretch->start, stretch->length, text);
  return true;
}

bool setzeTeilWennUnbekannt(DatumMitFormat& datum, TeilbekanntheitsArt teil, std::string_view text) {
  return istUnbekannt(datum, teil) && setzeTeil(datum, teil, text);
}

}  // namespace torvelrules_46_0
