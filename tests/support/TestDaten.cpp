/*
 * Translates between short path texts and identifiers: occurrence reads one, and describe writes
 * one with all its indexes, also for each entry of a data set.
 */
#include "tests/support/TestDaten.h"

#include "runtime/base/text/Strings.h"

namespace quelt::test {

using namespace torvelrules_46_0;

RtExternalIdentifier occurrence(std::string_view pfadText, int usb) {
  std::string pfad;
  std::vector<int> indizes;
  // The path needs its leading slash, which is cut off here. An element without brackets gets
  // index 1: /Hof/Acker[2]/Flaeche becomes /Hof/Acker/Flaeche with 1, 2, 1.
  for (const std::string& element : split(pfadText.substr(1), '/')) {
    const std::size_t bracket = element.find('[');
    pfad += '/' + element.substr(0, bracket);
    indizes.push_back(bracket == std::string::npos ? 1 : parseInt(stripFirstAndLast(element.substr(bracket))));
  }
  return {pfad, indizes, usb};
}

std::string describe(const IIdentifier& identifier) {
  std::string text;
  auto index = identifier.getIndizes().begin();
  const auto end = identifier.getIndizes().end();
  for (const std::string& element : split(identifier.getPfad(), '/')) {
    if (element.empty()) continue;
    text += '/' + element;
    // With too few indexes the last elements stay bare: /Hof/Acker with the single index 1 gives
    // /Hof[1]/Acker.
    if (index != end) text += '[' + std::to_string(*index++) + ']';
  }
  // Surplus indexes show too.
  while (index != end) text += '[' + std::to_string(*index++) + ']';
  if (identifier.getUsb() != kKeinUsb) text += '#' + std::to_string(identifier.getUsb());
  return text;
}

std::vector<std::string> describe(const IDaten& daten) {
  std::vector<std::string> lines;
  for (const auto entry = daten.createIterator(); entry->hasNext(); entry->next()) {
    lines.push_back(describe(entry->getIdentifier()) + '=' + entry->getWert());
  }
  return lines;
}

TestDaten::TestDaten(const std::vector<TestWert>& werte) {
  for (const TestWert& wert : werte) add(wert);
}

}  // namespace quelt::test
