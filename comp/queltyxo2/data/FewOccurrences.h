#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comp/queltyxo2/data/YXOIdentifier.h"

namespace quelt::yxo2 {

/// A handful of occurrences that are kept without their values, in the order of their identifiers, all in one vector:
/// a block of a few bytes mostly has one or two, which trees of paths would keep in ten times the room. Finding one
/// goes along all of them, so they are meant to stay few. Used by one thread at a time.
class FewOccurrences {
 public:
  /// One of them, as it lies in the vector: valid until the next change.
  struct Occurrence {
    std::string_view pfad;
    int usb;
    std::span<const int> indizes;
  };

  /// Walks the occurrences, which must stay as they are meanwhile. Each is built when it is reached, and lives until
  /// `next`.
  class Cursor {
   public:
    /// At the end.
    Cursor() = default;

    bool atEnd() const { return !current_; }
    /// Needs a cursor that is not at the end.
    const YXOIdentifier& get() const { return *current_; }
    void next();

   private:
    friend class FewOccurrences;

    explicit Cursor(const FewOccurrences& occurrences);
    void build();

    const FewOccurrences* occurrences_ = nullptr;
    /// Where the current one starts.
    std::size_t start_ = 0;
    /// Shared by those of one path, which follow each other.
    std::shared_ptr<const std::string> pfad_;
    std::optional<YXOIdentifier> current_;
  };

  /// False if it is there already. The identifier must have indexes.
  bool add(const rules::IIdentifier& identifier);
  bool contains(const rules::IIdentifier& identifier) const;
  std::size_t size() const;
  bool empty() const { return words_.empty(); }
  /// The room that they take.
  std::size_t bytes() const { return words_.size() * sizeof(int); }
  /// Calls `visit` with each `Occurrence`, in their order.
  void forEach(auto&& visit) const {
    for (std::size_t start = 0; start < words_.size(); start = endOf(start)) visit(at(start));
  }
  /// Gives back all their room.
  void clear() { std::vector<int>().swap(words_); }
  /// Gives back the room that is kept for adding more.
  void shrinkToFit() { words_.shrink_to_fit(); }

  Cursor walk() const { return Cursor(*this); }

 private:
  /// Each occurrence is its number of indexes, its Usb and the length of its path, then its indexes, the bytes of its
  /// path, padded to whole words, and last its number of words: the next one mostly comes after the last.
  enum Header : std::size_t { kIndexCount, kUsb, kPfadLength, kHeaderWords };
  static constexpr std::size_t kTrailerWords = 1;

  Occurrence at(std::size_t start) const;
  std::size_t endOf(std::size_t start) const;
  /// Where the occurrence is, or else where it would go, and whether it is there.
  std::pair<std::size_t, bool> findPlace(const rules::IIdentifier& identifier) const;

  std::vector<int> words_;
};

}  // namespace quelt::yxo2
