#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "comp/queltyxo2/data/FewOccurrences.h"
#include "comp/queltyxo2/data/OccurrenceTrees.h"
#include "comp/queltyxo2/data/YXOIdentifier.h"
#include "util/Lazy.h"

namespace quelt::yxo2 {

/// Occurrences that are kept without their values, walked in the order of their identifiers. Most blocks have none or
/// a few, which lie in one small vector while it is smaller than the trees that share the prefixes of paths and
/// indexes, for the millions that a block may hold; then they move into those. Used by one thread at a time.
class UnreadOccurrences {
 public:
  /// Trees take about this much for a few occurrences, and more for many.
  static constexpr std::size_t kFewBytes = 512;

  /// Walks the occurrences, which must stay as they are meanwhile. Each is built when it is reached, and lives until
  /// `next`.
  class Cursor {
   public:
    /// At the end.
    Cursor() = default;

    bool atEnd() const {
      return std::visit([](const auto& cursor) { return cursor.atEnd(); }, cursor_);
    }
    /// Needs a cursor that is not at the end.
    const YXOIdentifier& get() const {
      return std::visit([](const auto& cursor) -> const YXOIdentifier& { return cursor.get(); }, cursor_);
    }
    void next() {
      std::visit([](auto& cursor) { cursor.next(); }, cursor_);
    }

   private:
    friend class UnreadOccurrences;

    explicit Cursor(std::variant<FewOccurrences::Cursor, OccurrenceTrees::Cursor> cursor)
        : cursor_(std::move(cursor)) {}

    std::variant<FewOccurrences::Cursor, OccurrenceTrees::Cursor> cursor_;
  };

  /// False if it is there already. Throws `std::invalid_argument` for an identifier without indexes.
  bool add(const rules::IIdentifier& identifier);
  bool contains(const rules::IIdentifier& identifier) const;
  std::size_t size() const { return trees_.get() != nullptr ? trees_.get()->size() : few_.size(); }
  /// Whether an occurrence lies below the top-level element of this name.
  bool hasBelowRoot(std::string_view name) const;
  /// Gives back the room that is kept for adding more, until more are added: a block keeps its occurrences for the
  /// whole request.
  void shrinkToFit();

  Cursor walk() const;

  bool operator==(const UnreadOccurrences& other) const;

 private:
  void moveIntoTrees();

  /// Empty once the trees are made.
  FewOccurrences few_;
  util::Lazy<OccurrenceTrees> trees_;
};

}  // namespace quelt::yxo2
