/*
 * Builds the readable name of an occurrence by pairing the elements of its path with its indexes.
 */
#include "runtime/base/identifiers/IdentifierText.h"

#include <algorithm>

#include "runtime/base/identifiers/Indexes.h"
#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {

std::string identifierText(const IIdentifier& identifier) {
  std::vector<std::string> elements = split(identifier.getPfad(), '/');
  // The path starts with '/', so the first piece is empty and is dropped.
  elements.erase(elements.begin());

  std::vector<std::string> indexes;
  for (const int index : identifier.getIndizes()) indexes.push_back(std::to_string(index));
  // Pads the middle, so that /A/B/C with the indexes 1 and 3 gives "/[]/A[1]/B[]/C[3]" when there
  // is no Usb.
  if (indexes.size() == 2 && elements.size() > 2) indexes.insert(indexes.begin() + 1, elements.size() - 2, "");

  // The shorter list is filled up with empty texts, so neither elements nor surplus indexes are
  // lost.
  const std::size_t count = std::max(elements.size(), indexes.size());
  elements.resize(count);
  indexes.resize(count);

  std::string text = "/[" + (identifier.getUsb() == kKeinUsb ? "" : std::to_string(identifier.getUsb())) + "]";
  for (std::size_t i = 0; i < count; ++i) text += "/" + elements[i] + "[" + indexes[i] + "]";
  return text;
}

}  // namespace torvelrules_46_0
