/*
 * Implements the runtime's key for occurrences: matching a pattern against a candidate, filling
 * its wildcards, ordering, and deriving parents and flat index lists. The hash is stored in the
 * object, and whatever changes the name, Usb, indexes or semantic index has to refresh it.
 * Matching works layer by layer, with the Usb treated as one more position that may hold a
 * wildcard.
 */
#include "runtime/base/identifiers/RtInternalIdentifier.h"

#include <algorithm>
#include <tuple>

#include "runtime/base/interfaces/IIdentifier.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"

namespace torvelrules_46_0 {
namespace {

// Works in one direction: the pattern's wildcard covers each index, but a fixed pattern does not
// cover a wildcard in `index`.
bool covers(int pattern, int index) { return pattern == kJederIndex || pattern == index; }

/// Fills a wildcard; false when two fixed values differ.
bool narrow(int& pattern, int concrete) {
  // A wildcard in `concrete` is compatible with a fixed pattern, which then stays: 3 against 0
  // remains 3, while 3 against 2 fails.
  if (pattern == kJederIndex) pattern = concrete;
  return covers(concrete, pattern);
}

}  // namespace

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indices, int usb,
                                           std::string anzeigeSpalte, SemanticIndexSpec semanticIndex)
    : usb_(usb),
      indices_(std::move(indices)),
      name_(std::move(name)),
      semanticIndex_(std::move(semanticIndex)),
      anzeigeSpalte_(std::move(anzeigeSpalte)) {
  updateHash();
}

// Must run after each change to a hashed member. Equality compares the hashes first, so an
// outdated one would make equal identifiers differ. The display column is left out, as it is in
// the comparison.
void RtInternalIdentifier::updateHash() {
  hash_ = combineHash(std::hash<std::string>{}(name_), IndexVektorHash{}(indices_));
  hash_ = combineHash(combineHash(hash_, static_cast<std::size_t>(usb_)), semanticIndex_.hash());
}

std::vector<int> RtInternalIdentifier::getUsbAndIndices() const {
  std::vector<int> all;
  all.reserve(indices_.size() + 1);
  getVollstaendigeIndizes(*this, all);
  return all;
}

void RtInternalIdentifier::setUsb(int usb) {
  if (usb == usb_) return;
  usb_ = usb;
  updateHash();
}

void RtInternalIdentifier::setIndices(std::vector<int> indices) {
  indices_ = std::move(indices);
  updateHash();
}

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const {
  return std::make_unique<RtInternalIdentifier>(*this);
}

RtInternalIdentifier RtInternalIdentifier::withIndex(int layer, int value) const {
  std::vector<int> indices = indices_;
  // Throws `std::out_of_range` for a layer that the identifier does not have, a negative one
  // included.
  indices.at(layer) = value;
  return {name_, std::move(indices), usb_, anzeigeSpalte_};
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::instantiate(const RtInternalIdentifier& concrete) const {
  RtInternalIdentifier filled = *this;
  // The names are not compared, and `concrete` may have more layers, which are ignored: the
  // pattern {0, 2} filled from {3, 2, 5} gives {3, 2}.
  if (concrete.indices_.size() < indices_.size() || !narrow(filled.usb_, concrete.usb_)) return std::nullopt;
  for (std::size_t layer = 0; layer < indices_.size(); ++layer) {
    if (!narrow(filled.indices_[layer], concrete.indices_[layer])) return std::nullopt;
  }
  // `narrow` wrote straight into the members, so the hash still belongs to the unfilled pattern.
  filled.updateHash();
  return filled;
}

bool RtInternalIdentifier::hasShapeOf(const RtInternalIdentifier& candidate) const {
  return covers(usb_, candidate.usb_) && name_ == candidate.name_ && indices_.size() == candidate.indices_.size();
}

bool RtInternalIdentifier::matches(const RtInternalIdentifier& candidate) const {
  // The equal number of indexes is already established, so only the layers remain to be compared.
  return hasShapeOf(candidate) && std::ranges::equal(indices_, candidate.indices_, covers);
}

bool RtInternalIdentifier::matchesWithMaxIndices(const RtInternalIdentifier& candidate,
                                                 const IMetaDataValidierung& meta) const {
  if (!hasShapeOf(candidate)) return false;
  for (std::size_t layer = 0; layer < indices_.size(); ++layer) {
    const int index = candidate.indices_[layer];
    if (covers(indices_[layer], index)) continue;
    // The metadata is asked only for a pattern index of 1 against a wildcard. It needs an entry
    // for that layer, or `at` throws.
    if (indices_[layer] != 1 || index != kJederIndex || meta.getMaxIndicesFeld(name_).at(layer) != 1) return false;
  }
  return true;
}

std::strong_ordering RtInternalIdentifier::operator<=>(const RtInternalIdentifier& other) const {
  const auto key = [](const RtInternalIdentifier& id) {
    // The length comes before the letters, so the name "B2" sorts ahead of "A10". The semantic
    // index decides last, between identifiers that are otherwise alike.
    return std::make_tuple(id.name_.size(), id.indices_.size(), id.usb_, std::cref(id.indices_), std::cref(id.name_),
                           std::cref(id.semanticIndex_));
  };
  return key(*this) <=> key(other);
}

RtInternalIdentifier toInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta) {
  // The result has neither a display column nor a semantic index.
  return {meta.getUniqueName(identifier.getPfad()), identifier.getIndizes(), identifier.getUsb()};
}

std::string_view parentPath(std::string_view pfad) { return pfad.substr(0, pfad.rfind('/')); }

std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier, std::string_view pfad) {
  const std::string_view parent = parentPath(pfad);
  if (parent.empty()) return std::nullopt;
  std::vector<int> indices = identifier.getIndices();
  // A single index is kept for the parent: /A/B/C with {1, 2, 3} gives /A/B with {1, 2}, but {1}
  // stays {1}.
  if (indices.size() > 1) indices.pop_back();
  return RtInternalIdentifier(std::string(parent), std::move(indices), identifier.getUsb());
}

void getVollstaendigeIndizes(const RtInternalIdentifier& identifier, std::vector<int>& ziel) {
  ziel.push_back(identifier.getUsb());
  for (const int index : identifier.getIndices()) ziel.push_back(index);
}

void getElternIndizes(const RtInternalIdentifier& identifier, std::vector<int>& ziel) {
  getVollstaendigeIndizes(identifier, ziel);
  // Without indexes the last entry is the Usb, which has to stay. With Usb 1 and the indexes {2,
  // 3}, 1 and 2 are appended.
  if (!identifier.getIndices().empty()) ziel.pop_back();
}

int getLetzterIndex(const RtInternalIdentifier& identifier) {
  const std::vector<int>& indices = identifier.getIndices();
  // Without indexes the subtraction wraps to the largest position, and `at` throws
  // `std::out_of_range`.
  return indices.at(indices.size() - 1);
}

bool isAbsoluterPfad(const RtInternalIdentifier& identifier) { return identifier.getName().starts_with('/'); }

}  // namespace torvelrules_46_0
