#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace torvelrules_46_0 {

/// A pattern of the simplest form that the field formats use: a choice among sequences of character classes, each
/// repeated between two bounds, such as `([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85})`. Anchored at both ends, like
/// `Pattern`.
///
/// It decides a subject in one pass, keeping for each class the set of counts that it may have reached, so that a
/// character costs a few machine words of work for each class, however many ways the repetitions could share it
/// out. A backtracking matcher tries those ways one by one, and an automaton that follows every alternative keeps
/// each count as a state of its own. Immutable; a pattern of up to a few hundred counts in all matches without
/// touching the heap.
class ClassSequences {
 public:
  /// Nothing for a pattern text of any other form. `dotExcludes` are the characters that `.` does not match.
  static std::optional<ClassSequences> parse(std::string_view text, const std::vector<char32_t>& dotExcludes);

  /// Whether the whole subject matches; invalid UTF-8 never does.
  bool matches(std::string_view subject) const;

 private:
  struct Range {
    char32_t first;
    char32_t last;
  };

  /// A character class, repeated from `min` to `max` times.
  struct Item {
    std::vector<Range> ranges;
    bool negated = false;
    std::uint32_t min = 1;
    /// `kUnbounded` for no upper bound.
    std::uint32_t max = 1;
    /// Where a run keeps the counts that the item may have reached, and in how many words.
    std::size_t offset = 0;
    std::size_t words = 0;

    bool contains(char32_t character) const;
    /// The bit of the highest count kept: for an unbounded item, that of the least count that completes it.
    std::uint32_t lastBit() const;
  };

  using Sequence = std::vector<Item>;

  class Parser;
  class Run;

  std::vector<Sequence> alternatives_;
  /// Those of all items together.
  std::size_t words_ = 0;
};

}  // namespace torvelrules_46_0
