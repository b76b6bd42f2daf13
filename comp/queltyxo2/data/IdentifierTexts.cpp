#include "comp/queltyxo2/data/IdentifierTexts.h"

#include <limits>

#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "util/Strings.h"

namespace quelt::yxo2 {

std::string pfadMitIndizes(const rules::IIdentifier& identifier) {
  const std::string& pfad = identifier.getPfad();
  const std::vector<int>& indizes = requireIndizes(identifier);
  std::string text;
  text.reserve(pfad.size() + 3 * indizes.size());
  for (std::size_t level = 0, start = pfad.find('/'); start != std::string::npos; ++level) {
    const std::size_t end = pfad.find('/', start + 1);
    text.append(pfad, start, end - start) += '[';
    if (end == std::string::npos) {
      text += indexText(indizes.back());
    } else {
      text += level + 1 < indizes.size() ? indexText(indizes[level]) : "*";
    }
    text += ']';
    start = end;
  }
  return text;
}

std::string druckSchluessel(const rules::IIdentifier& identifier) {
  const std::vector<int>& indizes = requireIndizes(identifier);
  std::string text =
      letztesPfadsegment(identifier) + '/' + std::to_string(indizes.front()) + '.' + std::to_string(indizes.back());
  if (identifier.getUsb() != rules::kKeinUsb) text += '@' + usbText(identifier.getUsb());
  return text;
}

std::string letztesPfadsegment(const rules::IIdentifier& identifier) {
  return util::substringAfterLast(identifier.getPfad(), "/");
}

std::string erstesPfadsegment(const rules::IIdentifier& identifier) {
  const std::string& pfad = identifier.getPfad();
  const std::size_t end = pfad.find('/', 1);
  return end == std::string::npos ? "" : pfad.substr(1, end - 1);
}

std::string indexText(int index) { return std::to_string(index == rules::kKeinTreffer ? 0 : index); }

std::string usbText(int usb) {
  if (usb == rules::kKeinUsb) return "";
  return std::to_string(usb == std::numeric_limits<int>::min() ? rules::kKeinUsb : usb);
}

}  // namespace quelt::yxo2
