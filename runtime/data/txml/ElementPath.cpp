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
  levels_.emplace_back(&pool_);
}

void ElementPath::enter(std::string_view name) {
  auto& siblings = levels_.back().counts;
  auto found = siblings.lower_bound(name);
  if (found == siblings.end() || found->first != name) found = siblings.emplace_hint(found, name, 0);

  current_.pfad += '/';
  current_.pfad += name;
  current_.indizes.push_back(++found->second);
  levels_.emplace_back(&pool_);
}

void ElementPath::leave() {
  levels_.pop_back();
  current_.indizes.pop_back();
  current_.pfad.erase(current_.pfad.rfind('/'));
}

}  // namespace torvelrules_46_0
