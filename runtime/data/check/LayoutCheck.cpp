/*
 * Compares the indexes and the Usb of a delivered identifier with the limits in its `ElementInfo`.
 * The constants tie each kind of fault to its key, and the two public tests choose one, report it
 * and return false. `FormalCheck` asks for the indexes first and goes on to the Usb only if they
 * fit.
 */
#include "runtime/data/check/LayoutCheck.h"

#include "runtime/base/text/Paths.h"

namespace torvelrules_46_0 {
namespace {

using Id = RuntimeFormalErrorEnum;

/// An index out of range has its own error on the first layer, on the last, and on those between.
struct IndexFehler {
  FormalerFehler lfdNummer;
  FormalerFehler zeile;
  FormalerFehler kontextnummer;
};

// Indexes that are too small are reported but not logged, unlike those that are too great.
constexpr IndexFehler kZuKlein = {
    .lfdNummer = {.id = Id::kZuKleineLfdNummer, .key = "zuKleineLfdNummer", .geloggt = false},
    .zeile = {.id = Id::kZuKleineZeile, .key = "zuKleineZeile", .geloggt = false},
    .kontextnummer = {.id = Id::kZuKleineKontextnummer, .key = "zuKleineKontextnummer", .geloggt = false},
};
constexpr IndexFehler kZuGross = {
    .lfdNummer = {.id = Id::kZuGrosseLfdNummer, .key = "zuGrosseLfdNummer"},
    .zeile = {.id = Id::kZuGrosseZeile, .key = "zuGrosseZeile"},
    .kontextnummer = {.id = Id::kZuGrosseKontextnummer, .key = "zuGrosseKontextnummer"},
};
constexpr FormalerFehler kFalscheAnzahl = {.id = Id::kFalscheAnzahlIndices, .key = "falscheAnzahlIndices"};

constexpr FormalerFehler kUsbAngegeben = {.id = Id::kUsbAngegebenBeiMaxUsbNull, .key = "usbAngegebenBeiMaxUsbNull"};
constexpr FormalerFehler kUsbFehlt = {.id = Id::kKeinUsbAngegeben, .key = "keinUsbAngegeben"};
constexpr FormalerFehler kUsbZuKlein = {.id = Id::kZuKleinerUsb, .key = "zuKleinerUsb", .geloggt = false};
constexpr FormalerFehler kUsbZuGross = {.id = Id::kZuGrosserUsb, .key = "zuGrosserUsb"};

// The first layer is tested before the last, so a lone index gets the `lfdNummer` error. With
// three indexes, layer 0 gives `lfdNummer`, 1 `kontextnummer` and 2 `zeile`. Only the middle error
// is given placeholder values.
void reportIndex(const IIdentifier& identifier, const ElementInfo& element, std::size_t ebene,
                 const IndexFehler& fehler, const FormalErrorReporter& reporter) {
  const std::vector<int>& indizes = identifier.getIndizes();
  if (ebene == 0) {
    reporter.report(identifier, fehler.lfdNummer);
  } else if (ebene + 1 == indizes.size()) {
    reporter.report(identifier, fehler.zeile);
  } else {
    reporter.report(identifier, fehler.kontextnummer,
                    {{"<groupName>", pathPrefix(identifier.getPfad(), static_cast<int>(ebene))},
                     {"<groupIndexSpecified>", std::to_string(indizes[ebene])},
                     {"<maxGroupIndex>", std::to_string(element.maxIndices[ebene])}});
  }
}

// The missing Usb is handled before the range, so `kKeinUsb` is not mistaken for a number. With a
// maximum of 3, a Usb of 3 gives null and 4 gives `kUsbZuGross`.
const FormalerFehler* findUsbFehler(int usb, int maxUsb) {
  if (maxUsb == kKeinUsb) return usb == kKeinUsb ? nullptr : &kUsbAngegeben;
  if (usb == kKeinUsb) return &kUsbFehlt;
  if (usb < 1) return &kUsbZuKlein;
  return usb > maxUsb ? &kUsbZuGross : nullptr;
}

}  // namespace

bool pruefeIndizes(const IIdentifier& identifier, const ElementInfo& element, const FormalErrorReporter& reporter) {
  const std::vector<int>& indizes = identifier.getIndizes();
  // Has to come first: the loops below use one layer number for both vectors.
  if (indizes.size() != element.maxIndices.size()) {
    reporter.report(identifier, kFalscheAnzahl,
                    {{"<fieldPathName>", identifier.getPfad()},
                     {"<numberOfIndicesSpecified>", std::to_string(indizes.size())},
                     {"<numberOfIndicesExpected>", std::to_string(element.maxIndices.size())}});
    return false;
  }
  // An index that is too small on any layer comes before one that is too great.
  for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
    if (indizes[ebene] >= 1) continue;
    reportIndex(identifier, element, ebene, kZuKlein, reporter);
    return false;
  }
  for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
    if (indizes[ebene] <= element.maxIndices[ebene]) continue;
    reportIndex(identifier, element, ebene, kZuGross, reporter);
    return false;
  }
  return true;
}

bool pruefeUsb(const IIdentifier& identifier, const ElementInfo& element, const FormalErrorReporter& reporter) {
  const FormalerFehler* fehler = findUsbFehler(identifier.getUsb(), element.maxUsb);
  if (fehler != nullptr) reporter.report(identifier, *fehler);
  return fehler == nullptr;
}

}  // namespace torvelrules_46_0
