#include "runtime/data/txml/ElementPath.h"

#include <algorithm>

namespace torvelrules_46_0 {
namespace {

constexpr std::size_t kUsualDepth = 8;
constexpr std::size_t kUsualPathLength = 128;

}  // namespace

bool TXMLIdentifierImpl::operator<(const TXMLIdentifierImpl& other) const {
  if (pfad != other.pfad) return pfad < other.pfad;
  const auto [own, theirs] = std::ranges::mismatch(indizes, other.indizes);
  return own != indizes.end() && theirs != other.indizes.end() && *own < *theirs;
}

ElementPath::ElementPath() {
  current_.pfad.reserve(kUsualPathLength);
  current_.indizes.reserve(kUsualDepth);
  levels_.reserve(kUsualDepth);
  levels_.push_back(0);
}

void ElementPath::enter(std::string_view name) {
  const auto first = names_.begin() + static_cast<std::ptrdiff_t>(levels_.back());
  const auto last = names_.begin() + static_cast<std::ptrdiff_t>(used_);
  const auto found = std::lower_bound(first, last, name,
                                      [](std::string_view known, std::string_view wanted) { return known < wanted; });
  const auto position = static_cast<std::size_t>(found - names_.begin());
  if (found == last || *found != name) insertName(position, name);

  current_.pfad += '/';
  current_.pfad += name;
  current_.indizes.push_back(++counts_[position]);
  levels_.push_back(used_);
}

void ElementPath::insertName(std::size_t position, std::string_view name) {
  if (used_ == names_.size()) {
    names_.emplace_back();
    counts_.push_back(0);
  }
  // The first spare entry takes the place, and those behind it move up one.
  const auto at = static_cast<std::ptrdiff_t>(position);
  const auto spare = static_cast<std::ptrdiff_t>(used_);
  std::rotate(names_.begin() + at, names_.begin() + spare, names_.begin() + spare + 1);
  std::rotate(counts_.begin() + at, counts_.begin() + spare, counts_.begin() + spare + 1);
  ++used_;
  names_[position].assign(name);
  counts_[position] = 0;
}

void ElementPath::leave() {
  used_ = levels_.back();
  levels_.pop_back();
  current_.indizes.pop_back();
  current_.pfad.erase(current_.pfad.rfind('/'));
}

}  // namespace torvelrules_46_0
