/*
 * Packs identifiers one behind the other into a single vector of ints, sorted and without
 * duplicates. Both `add` and `contains` rely on findPlace, which tries the end first and otherwise
 * walks from the start, with `at` decoding an occurrence and endOf stepping over it. The Cursor
 * goes the same way but builds an identifier of its own for each occurrence.
 */
#include "comp/queltyxo2/data/FewOccurrences.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstring>
#include <string>

namespace quelt::yxo2 {
namespace {

// Rounds up: with ints of 4 bytes, a path of 5 bytes takes (5 + 3) / 4 = 2 words.
std::size_t wordsFor(std::size_t bytes) { return (bytes + sizeof(int) - 1) / sizeof(int); }

// A path is shorter than the document, whose offsets fit in 32 bits.
int wordOf(std::size_t count) { return static_cast<int>(static_cast<std::uint32_t>(count)); }
// Going through the unsigned type brings back counts that were stored as a negative int.
std::size_t countOf(int word) { return static_cast<std::uint32_t>(word); }

/// The order of identifiers: by path, Usb and indexes.
std::strong_ordering compare(const FewOccurrences::Occurrence& known, const rules::IIdentifier& identifier) {
  if (const int order = known.pfad.compare(identifier.getPfad()); order != 0) return order <=> 0;
  if (known.usb != identifier.getUsb()) return known.usb <=> identifier.getUsb();
  const std::vector<int>& indizes = identifier.getIndizes();
  // Where one list is the beginning of the other, the shorter comes first: [1] before [1, 2].
  return std::lexicographical_compare_three_way(known.indizes.begin(), known.indizes.end(), indizes.begin(),
                                                indizes.end());
}

}  // namespace

bool FewOccurrences::add(const rules::IIdentifier& identifier) {
  const auto [start, found] = findPlace(identifier);
  if (found) return false;
  const std::string& pfad = identifier.getPfad();
  const std::vector<int>& indizes = identifier.getIndizes();
  // With ints of 4 bytes, "/A/B" at [1, 3] takes 3 + 2 + 1 + 1 = 7 words.
  const std::size_t length = kHeaderWords + indizes.size() + wordsFor(pfad.size()) + kTrailerWords;
  // The insertion may move the whole vector, so the pointer is taken from its result. Filling with
  // 0 also sets the padding behind the path.
  int* occurrence = &*words_.insert(words_.begin() + static_cast<std::ptrdiff_t>(start), length, 0);
  occurrence[kIndexCount] = wordOf(indizes.size());
  occurrence[kUsb] = identifier.getUsb();
  occurrence[kPfadLength] = wordOf(pfad.size());
  std::ranges::copy(indizes, occurrence + kHeaderWords);
  std::memcpy(occurrence + kHeaderWords + indizes.size(), pfad.data(), pfad.size());
  // Lets findPlace step back from the end of the vector to the start of the last occurrence.
  occurrence[length - 1] = wordOf(length);
  return true;
}

bool FewOccurrences::contains(const rules::IIdentifier& identifier) const { return findPlace(identifier).second; }

std::size_t FewOccurrences::size() const {
  std::size_t count = 0;
  forEach([&](const Occurrence&) { ++count; });
  return count;
}

FewOccurrences::Occurrence FewOccurrences::at(std::size_t start) const {
  const auto indexCount = countOf(words_[start + kIndexCount]);
  const int* indizes = words_.data() + start + kHeaderWords;
  // The bytes of an int may be read as chars.
  const auto* pfad = reinterpret_cast<const char*>(indizes + indexCount);
  return {.pfad = std::string_view(pfad, countOf(words_[start + kPfadLength])),
          .usb = words_[start + kUsb],
          .indizes = std::span(indizes, indexCount)};
}

std::size_t FewOccurrences::endOf(std::size_t start) const {
  return start + kHeaderWords + countOf(words_[start + kIndexCount]) + wordsFor(countOf(words_[start + kPfadLength])) +
         kTrailerWords;
}

std::pair<std::size_t, bool> FewOccurrences::findPlace(const rules::IIdentifier& identifier) const {
  // Identifiers that arrive in order are settled here with one comparison, without a walk.
  if (words_.empty() || std::is_lt(compare(at(words_.size() - countOf(words_.back())), identifier))) {
    return {words_.size(), false};
  }
  // Needs no end test: the last occurrence is not less than the identifier, so the loop returns
  // there at the latest.
  for (std::size_t start = 0;; start = endOf(start)) {
    const std::strong_ordering order = compare(at(start), identifier);
    if (std::is_gteq(order)) return {start, std::is_eq(order)};
  }
}

// The walk.

FewOccurrences::Cursor::Cursor(const FewOccurrences& occurrences) : occurrences_(&occurrences) { build(); }

void FewOccurrences::Cursor::next() {
  start_ = occurrences_->endOf(start_);
  build();
}

void FewOccurrences::Cursor::build() {
  if (start_ == occurrences_->words_.size()) {
    current_.reset();
    pfad_.reset();
    return;
  }
  const Occurrence occurrence = occurrences_->at(start_);
  // Occurrences of one path lie together, so comparing with the previous path is enough to share
  // the string.
  if (!pfad_ || *pfad_ != occurrence.pfad) pfad_ = std::make_shared<const std::string>(occurrence.pfad);
  current_.emplace(pfad_, std::vector(occurrence.indizes.begin(), occurrence.indizes.end()), occurrence.usb);
}

}  // namespace quelt::yxo2
