/*
 * Turns a set of changed occurrences into those that one rule makes mandatory. The constructor
 * gathers the open positions of both field lists; collectDependentFields then derives a span of
 * indexes for each from the changes and tries the combinations. The dependent fields are added
 * only for a combination that isTriggered accepts. The metadata is held by pointer and must
 * outlive the object.
 */
#include "runtime/data/meta/MetaLokalePflichtInfo.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/text/Strings.h"
#include "runtime/data/iteration/IndexSpace.h"

namespace torvelrules_46_0 {
namespace {

/// Stands at an open position for which no changed occurrence gives an index.
constexpr int kNichtGesetzt = -9;

}  // namespace

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung& meta, std::vector<FeldIndexSpec> ausloeser,
                                             std::vector<FeldIndexSpec> abhaengige, std::string_view bereich1,
                                             std::string_view bereich2)
    : ausloeser_(std::move(ausloeser)),
      abhaengige_(std::move(abhaengige)),
      bereich1_(parseBereich(bereich1)),
      bereich2_(parseBereich(bereich2)),
      meta_(&meta) {
  // Both lists feed one set, so a position that is open in a trigger and in a dependent field
  // takes the same index in both.
  for (const FeldIndexSpec& spec : ausloeser_) spec.getOffenePositionen(offenePositionen_);
  for (const FeldIndexSpec& spec : abhaengige_) spec.getOffenePositionen(offenePositionen_);
}

MetaLokalePflichtInfo::Bereich MetaLokalePflichtInfo::parseBereich(std::string_view text) {
  if (text.empty()) return {};
  const std::vector<std::string> grenzen = split(text, '-');
  if (grenzen.size() < 2) throw std::runtime_error("Ungueltige Bereichsangabe <" + std::string(text) + ">");
  // "1-3" gives von 1 and bis 3; parts after the second are ignored.
  return {parseInt(grenzen[0]), parseInt(grenzen[1])};
}

void MetaLokalePflichtInfo::collectDependentFields(const std::set<RtInternalIdentifier>& geaendert, int usb,
                                                   std::set<RtInternalIdentifier>& ergebnis) const {
  // Closed positions below the highest open one stay fixed at 1: open positions 0 and 2 give three
  // entries, of which entry 1 spans 1 to 1. Without open positions one entry remains, so the rule
  // is still tested.
  std::vector<int> starts(offenePositionen_.empty() ? 1 : *offenePositionen_.rbegin() + 1, 1);
  std::vector<int> ends = starts;
  for (const int position : offenePositionen_) {
    const Bereich span = spanAt(geaendert, position);
    starts[position] = span.von;
    ends[position] = span.bis;
  }

  IndexSpace(std::move(starts), std::move(ends)).forEachState([&](const IterationState& state) {
    if (!isTriggered(geaendert, state.getIndices(), usb)) return;
    for (const FeldIndexSpec& spec : abhaengige_) ergebnis.insert(spec.toInternalIdentifier(state.getIndices(), usb));
  });
}

// Position 0 is judged by bereich1_ even when it is the only index. For {2, 5, 7}, position 1
// accepts 5 unchecked, while position 2, the last, needs 7 to lie in bereich2_.
bool MetaLokalePflichtInfo::accepts(const RtInternalIdentifier& identifier, int position) const {
  const std::vector<int>& indizes = identifier.getIndices();
  if (position >= std::ssize(indizes)) return false;
  if (position == 0) return bereich1_.contains(indizes.front());
  return position + 1 < std::ssize(indizes) || bereich2_.contains(indizes.back());
}

MetaLokalePflichtInfo::Bereich MetaLokalePflichtInfo::spanAt(const std::set<RtInternalIdentifier>& geaendert,
                                                             int position) const {
  std::set<int> indizes;
  for (const RtInternalIdentifier& identifier : geaendert) {
    if (accepts(identifier, position)) indizes.insert(identifier.getIndices()[position]);
  }
  // Only the extremes count: accepted indexes 2 and 5 give the span 2 to 5, so 3 and 4 are tried
  // as well.
  return indizes.empty() ? Bereich{kNichtGesetzt, kNichtGesetzt} : Bereich{*indizes.begin(), *indizes.rbegin()};
}

bool MetaLokalePflichtInfo::isTriggered(const std::set<RtInternalIdentifier>& geaendert,
                                        const std::vector<int>& indizes, int usb) const {
  // Each changed occurrence must match some trigger, not necessarily the same one; a single change
  // outside the list blocks the combination. An empty set would pass, which getPflichtFelder rules
  // out beforehand.
  return std::ranges::all_of(geaendert, [&](const RtInternalIdentifier& identifier) {
    return std::ranges::any_of(ausloeser_, [&](const FeldIndexSpec& spec) {
      return spec.toInternalIdentifier(indizes, usb).matchesWithMaxIndices(identifier, *meta_);
    });
  });
}

}  // namespace torvelrules_46_0
