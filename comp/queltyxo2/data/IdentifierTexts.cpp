/*
 * Builds the texts from an identifier's path, indexes and Usb. PfadMitIndizes remembers the last
 * path, its indexes, its text and where each level ended, so that the next call cuts the text back
 * to the levels in common and appends the rest. The free pfadMitIndizes uses a fresh object and
 * therefore builds the whole text.
 */
#include "comp/queltyxo2/data/IdentifierTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "util/Strings.h"

namespace quelt::yxo2 {
namespace {

/// As `indexText` does, without a string of its own: findings name paths of a thousand levels.
void appendIndexText(std::string& text, int index) {
  // For an int of 32 bits this is 9 + 2 = 11 characters, enough for "-2147483648".
  std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
  const auto [end, error] =
      std::to_chars(digits.data(), digits.data() + digits.size(), index == rules::kKeinTreffer ? 0 : index);
  text.append(digits.data(), end);
}

}  // namespace

std::string pfadMitIndizes(const rules::IIdentifier& identifier) { return PfadMitIndizes().of(identifier); }

const std::string& PfadMitIndizes::of(const rules::IIdentifier& identifier) {
  const std::string& pfad = identifier.getPfad();
  // Throws before a member changes, so a refused identifier leaves the remembered text usable.
  const std::vector<int>& indizes = requireIndizes(identifier);
  // A level stays when its segment and the slash behind it are the same, and so is its index or its "*".
  std::size_t kept = 0;
  // With another number of indexes, a level could change between an index and "*", so nothing is
  // kept.
  if (indizes.size() == indizes_.size()) {
    const std::size_t shared = util::commonPrefixLength(pfad, pfad_);
    // After "/A/B/C" at [1, 2, 3], the path "/A/B/D" at [1, 2, 1] shares 5 characters. The slashes
    // at 2 and 4 lie within them and the indexes match, so "/A[1]/B[2]" stays and "/D[1]" is
    // appended.
    while (kept < levels_.size() && levels_[kept].slash < shared &&
           (kept + 1 >= indizes.size() || indizes[kept] == indizes_[kept])) {
      ++kept;
    }
  }
  levels_.resize(kept);
  text_.resize(kept == 0 ? 0 : levels_.back().textEnd);
  for (std::size_t level = kept, start = kept == 0 ? pfad.find('/') : levels_.back().slash; start != std::string::npos;
       ++level) {
    const std::size_t end = pfad.find('/', start + 1);
    text_.append(pfad, start, end - start) += '[';
    if (end == std::string::npos) {
      appendIndexText(text_, indizes.back());
    } else if (level + 1 < indizes.size()) {
      appendIndexText(text_, indizes[level]);
    } else {
      // "/A/B/C" at [2, 4] becomes "/A[2]/B[*]/C[4]", because the last index is held back for the
      // last level.
      text_ += '*';
    }
    text_ += ']';
    if (end != std::string::npos) levels_.push_back({.textEnd = text_.size(), .slash = end});
    start = end;
  }
  pfad_ = pfad;
  indizes_ = indizes;
  return text_;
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
  // Searching from 1 skips the leading slash; for "/A/B/C" the next one is at 2, which leaves "A".
  const std::size_t end = pfad.find('/', 1);
  return end == std::string::npos ? "" : pfad.substr(1, end - 1);
}

std::string indexText(int index) { return std::to_string(index == rules::kKeinTreffer ? 0 : index); }

std::string usbText(int usb) {
  if (usb == rules::kKeinUsb) return "";
  // kKeinUsb already stands for the empty text, so its number is written for the smallest int
  // instead.
  return std::to_string(usb == std::numeric_limits<int>::min() ? rules::kKeinUsb : usb);
}

}  // namespace quelt::yxo2
