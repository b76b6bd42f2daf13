/*
 * Turns a message template into text by splitting it at the dollar signs and replacing each second
 * piece. The kind of a placeholder is read from its prefix or suffix, and the order of those tests
 * decides where forms overlap. References are bound to an occurrence through the iteration state
 * and then looked up in the store, whereas index fields build their identifier from the state's
 * indexes by hand. Nothing is cached between calls, so a result reflects the store and the state
 * as they are at that moment.
 */
#include "runtime/eval/run/Placeholders.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "runtime/base/Exceptions.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/base/text/Pattern.h"
#include "runtime/base/text/Strings.h"
#include "runtime/checks/formats/IFormatDefinition.h"
#include "runtime/data/meta/IMetaFeld.h"
#include "runtime/data/meta/MetaQueries.h"
#include "runtime/data/store/FeldWerteSpeicher.h"
#include "runtime/eval/references/FeldIteration.h"
#include "runtime/eval/references/ReferenceText.h"
#include "runtime/eval/references/Resolution.h"

namespace torvelrules_46_0 {
namespace {

constexpr std::string_view kWert = ".Wert";
constexpr std::string_view kSpalte = "->";
constexpr std::string_view kIndexFeld = "index(";

/// The first occurrence that a reference in text form denotes.
RtInternalIdentifier bindReference(std::string_view text, const IterationState& state) {
  // A fixed reference needs no state. Otherwise the iteration is built just to read the occurrence
  // it starts on. Both paths return a copy, because the pointer and the iteration do not outlive
  // this call.
  const FeldReferenz referenz = feldReferenzAusText(text);
  if (const RtInternalIdentifier* identifier = referenz.getFesterIdentifier()) return *identifier;
  return FeldIteration(referenz, state).aktuellerIdentifier();
}

// Numbers other than 1 and 2 throw, and the exception leaves through `expand`, so the whole
// message is lost and not just this placeholder.
std::string personText(int lfdNr) {
  if (lfdNr == 1) return "steuerpflichtige Person/Ehemann/Person A";
  if (lfdNr == 2) return "Ehefrau/Person B";
  throw std::runtime_error("Zur laufenden Nummer " + std::to_string(lfdNr) + " gibt es keine Person.");
}

bool isShiftedIndex(std::string_view placeholder) {
  static const Pattern kShiftedIndex(R"(#\d+[+-]\d+)");
  return kShiftedIndex.matches(placeholder);
}

// Call this after `isShiftedIndex`, which makes sure that there is a sign to find. The sign stays
// in the parsed text, and the digits before it are not used: with a last index of 3, "#2-1" gives
// "2" and "#2-5" gives "0", since -2 is raised to 0.
std::string shiftedIndexText(std::string_view placeholder, int index) {
  const std::int64_t shift = toInt(placeholder.substr(placeholder.find_first_of("+-")));
  return std::to_string(std::max<std::int64_t>(index + shift, 0));
}

}  // namespace

std::string Placeholders::expand(std::string_view text) const {
  std::string expanded;
  expanded.reserve(text.size());
  // The flag flips at each dollar sign: "a$x$b" yields the literal "a", the placeholder "x" and
  // the literal "b". In "$$" the placeholder is empty. Without a closing dollar sign, the rest of
  // the text counts as a placeholder.
  for (bool isPlaceholder = false;; isPlaceholder = !isPlaceholder) {
    const std::size_t dollar = text.find('$');
    const std::string_view piece = text.substr(0, dollar);
    if (isPlaceholder) {
      expanded += expandOne(piece);
    } else {
      expanded += piece;
    }
    if (dollar == std::string_view::npos) return expanded;
    text.remove_prefix(dollar + 1);
  }
}

std::string Placeholders::expandOne(std::string_view placeholder) const {
  // Tested before trimming, so that a dollar sign comes from an empty piece and not from blanks.
  if (placeholder.empty()) return "$";
  placeholder = trim(placeholder, " ");

  if (placeholder.starts_with('#')) return indexText(placeholder);
  // Must precede the next two tests, because "index(name).Wert" and "index(name)->column" would
  // match them as well.
  if (placeholder.starts_with(kIndexFeld)) return indexFeldText(placeholder);
  if (placeholder.ends_with(kWert)) return deliveredValue(placeholder.substr(0, placeholder.size() - kWert.size()));
  if (contains(placeholder, kSpalte)) return speicher_.getWert(bindReference(placeholder, state_));
  return "$" + pathText(placeholder) + "$";
}

std::string Placeholders::indexText(std::string_view placeholder) const {
  // The named forms come first, since whatever is left at the end of this method is parsed as a
  // reference.
  if (placeholder == "#LfdNr.AnlageNBez") return personText(state_.getIndex(1));
  if (placeholder == "#Usb") return speicher_.getUsbZuordnung().getUsbText(state_.getIndex(0));
  if (isShiftedIndex(placeholder)) return shiftedIndexText(placeholder, state_.getLastIndex());

  const std::string_view rest = placeholder.substr(1);
  // Position 0 of the state holds the form copy, so repetition layer 2 is found at position 3.
  if (const std::optional<int> layer = tryParseInt(rest)) return std::to_string(state_.getIndex(*layer + 1));
  const int index = getLetzterIndex(speicher_.resolveIdentifier(bindReference(rest, state_)));
  return index == kKeinTreffer ? "?" : std::to_string(index);
}

std::string Placeholders::indexFeldText(std::string_view placeholder) const {
  // For "index(X)->Kurz" the rest is "X)->Kurz", the name "X" and the column "Kurz".
  const std::string_view rest = placeholder.substr(kIndexFeld.size());
  const std::string feldName(rest.substr(0, rest.find(')')));
  const std::string wert = indexFeldWert(feldName);
  if (wert.empty()) return {};

  if (!placeholder.ends_with(kWert)) {
    const std::size_t arrow = rest.find(kSpalte);
    const std::string_view spalte = arrow == std::string_view::npos ? "" : rest.substr(arrow + kSpalte.size());
    return formatiereFeldwert(meta_, feldName, wert, spalte);
  }
  const IMetaFeld* feld = meta_.getMetaFeld(feldName);
  if (feld == nullptr) throw std::runtime_error("Das Indexfeld '" + feldName + "' gibt es nicht.");
  // A value that does not fit its format is shown as nothing; other exceptions pass through.
  try {
    return feld->konvertiere(wert, &modus_.darstellungsInformation, true, modus_.defdatenSteuernummer);
  } catch (const FormalUngueltigException&) {
    return {};
  }
}

std::string Placeholders::indexFeldWert(const std::string& feldName) const {
  // A semantic value in the state already is the index field's value, so the store is not asked.
  if (!state_.getSemanticValue().empty()) return state_.getSemanticValue();

  const std::vector<int>& state = state_.getIndices();
  const auto stateIndex = [&state](std::size_t layer) { return layer < state.size() ? state[layer] : kJederIndex; };
  // The state's first entry is the form copy, hence the shift by one. The last index has no
  // counterpart and stays 1: for the state {2, 3, 4} and a field with three layers, the indexes
  // are {3, 4, 1}. A layer that the state lacks becomes a wildcard.
  std::vector<int> indices(getAnzahlEbenen(feldName, meta_), 1);
  for (std::size_t layer = 1; layer < indices.size(); ++layer) indices[layer - 1] = stateIndex(layer);
  // Index fields are kept by form copy, so one on a form with copies is read in the copy of the state.
  const int usb = meta_.getMaxUsb(feldName) == kKeinUsb ? kKeinUsb : stateIndex(0);
  return speicher_.getWert(RtInternalIdentifier(feldName, std::move(indices), usb));
}

std::string Placeholders::deliveredValue(std::string_view referenz) const {
  const RtInternalIdentifier identifier = bindReference(referenz, state_);
  if (const std::string& wert = speicher_.getOriginalWert(identifier); !wert.empty()) return wert;

  // Nothing was delivered, so the format's null value stands in. A field without a format gives an
  // empty text.
  const IFormatDefinition* format = meta_.getFormatDefinition(identifier.getName());
  return format != nullptr ? format->getNullWert(meta_, modus_.darstellungsInformation) : std::string();
}

std::string Placeholders::pathText(std::string_view referenz) const {
  const RtInternalIdentifier identifier = bindReference(referenz, state_);
  RtExternalIdentifier external = speicher_.getExternalIdentifier(identifier);
  if (!behalteUsb_) external.setUsb(identifier.getUsb());
  return speicher_.getDaten().getPfadText(external);
}

}  // namespace torvelrules_46_0
