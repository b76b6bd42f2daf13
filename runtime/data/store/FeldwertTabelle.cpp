#include "runtime/data/store/FeldwertTabelle.h"

#include <bit>
#include <utility>

namespace torvelrules_46_0 {
namespace {

// Rules mostly ask for values that are absent, and with this much room such a search ends at once.
constexpr std::size_t kBucketsJeWert = 4;

}  // namespace

void FeldwertTabelle::reserve(std::size_t anzahl) {
  if (anzahl * kBucketsJeWert <= buckets_.size()) return;
  buckets_.assign(std::bit_ceil(anzahl * kBucketsJeWert), kFrei);
  werte_.reserve(buckets_.size() / kBucketsJeWert);
  for (std::uint32_t nummer = 0; nummer < werte_.size(); ++nummer) {
    buckets_[bucketOf(werte_[nummer].identifier)] = nummer;
  }
}

const Feldwert* FeldwertTabelle::insert(Feldwert&& wert) {
  reserve(werte_.size() + 1);
  std::uint32_t& nummer = buckets_[bucketOf(wert.identifier)];
  if (nummer != kFrei) return nullptr;
  nummer = static_cast<std::uint32_t>(werte_.size());
  return &werte_.emplace_back(std::move(wert));
}

std::vector<Feldwert> FeldwertTabelle::release() {
  buckets_.clear();
  return std::exchange(werte_, {});
}

}  // namespace torvelrules_46_0
