/*
 * Parses textual field occurrences and fills their open positions with given indexes. `kOffen`
 * marks an open position in both the index list and the form copy.
 */
#include "runtime/data/meta/FeldIndexSpec.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {

void FeldIndexSpec::getOffenePositionen(std::set<int>& positionen) const {
  for (std::size_t position = 0; position < indexes.size(); ++position) {
    if (indexes[position] == kOffen) positionen.insert(static_cast<int>(position));
  }
}

RtInternalIdentifier FeldIndexSpec::toInternalIdentifier(const std::vector<int>& gegebeneIndizes,
                                                         int gegebenerUsb) const {
  std::vector<int> indizes = indexes;
  for (std::size_t position = 0; position < std::min(indizes.size(), gegebeneIndizes.size()); ++position) {
    // Fixed indexes win over given ones: {1,-1,1} with {4,5} becomes {1,5,1}. Positions beyond the
    // given indexes stay open.
    if (indizes[position] == kOffen) indizes[position] = gegebeneIndizes[position];
  }
  return {name, std::move(indizes), usb == kOffen && gegebenerUsb != kJederIndex ? gegebenerUsb : kKeinUsb};
}

FeldIndexSpec parseFeldIndexSpec(std::string_view text) {
  const std::vector<std::string> pieces = split(text, '[');
  // The size test must stand first, as it guards `pieces[1]`.
  if (pieces.size() < 2 || !pieces[1].ends_with(']') || !text.ends_with(']') || text.ends_with("[]")) {
    throw std::invalid_argument("Ungueltige Feldangabe <" + std::string(text) + ">");
  }
  const auto inBrackets = [](std::string_view piece) { return piece.substr(0, piece.size() - 1); };

  // "Name[2][1,-1,1]" splits into "Name", "2]" and "1,-1,1]": the last piece holds the indexes,
  // and a piece between is the form copy.
  FeldIndexSpec spec{.name = pieces.front(), .indexes = parseCommaList(inBrackets(pieces.back()))};
  if (pieces.size() > 2) spec.usb = parseInt(inBrackets(pieces[1]));
  return spec;
}

}  // namespace torvelrules_46_0
