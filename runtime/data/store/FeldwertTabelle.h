#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/interfaces/IMetaDataValidierung.h"

namespace torvelrules_46_0 {

/// The value of one occurrence of a field or container.
struct Feldwert {
  RtInternalIdentifier identifier;
  /// What the identifier names. Never null.
  const ElementInfo* element;
  /// The text as delivered.
  std::string original;
  /// The text as the field's format stores it, which is what rules read.
  std::string intern;
};

/// Values by identifier, in order of arrival. A flat hash table, since every reference of every rule probes it.
/// Adding a value invalidates pointers to the others.
class FeldwertTabelle {
 public:
  void reserve(std::size_t anzahl);

  /// The new entry, or null when the occurrence has a value already, which it keeps.
  const Feldwert* insert(Feldwert&& wert);

  const Feldwert* find(const RtInternalIdentifier& identifier) const {
    if (werte_.empty()) return nullptr;
    const std::uint32_t nummer = buckets_[bucketOf(identifier)];
    return nummer == kFrei ? nullptr : &werte_[nummer];
  }

  const std::vector<Feldwert>& getWerte() const { return werte_; }
  /// Hands the values over and leaves the table empty.
  std::vector<Feldwert> release();

 private:
  static constexpr std::uint32_t kFrei = UINT32_MAX;

  /// The bucket that holds the identifier, else the free one where it belongs.
  std::size_t bucketOf(const RtInternalIdentifier& identifier) const {
    const std::size_t mask = buckets_.size() - 1;
    std::size_t bucket = hash_value(identifier) & mask;
    while (buckets_[bucket] != kFrei && werte_[buckets_[bucket]].identifier != identifier) bucket = (bucket + 1) & mask;
    return bucket;
  }

  std::vector<Feldwert> werte_;
  /// Positions in `werte_`. The size is a power of two, and most buckets are free.
  std::vector<std::uint32_t> buckets_;
};

}  // namespace torvelrules_46_0
