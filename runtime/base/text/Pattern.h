#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvelrules_46_0 {

/// A compiled regular expression (PCRE2, UTF-8), anchored at both ends. Immutable: any thread may match with it, and
/// copies share the compiled code.
///
/// A subject that would make the matcher backtrack for long is decided by an algorithm that does not backtrack, so
/// hostile values cost little and get the same answer.
class Pattern {
 public:
  /// `options` are further PCRE2 compile options. Throws `std::runtime_error` for a text that does not compile.
  explicit Pattern(std::string_view text, std::uint32_t options = 0);

  /// Whether the whole subject matches; invalid UTF-8 never does. Ordinary subjects cause no allocation.
  bool matches(std::string_view subject) const { return match(subject, {}); }

 private:
  friend class Matcher;
  class Code;

  /// The number of capture groups, plus one for the whole match.
  std::size_t groupCount() const;
  /// Fills `groups` when the subject matches.
  bool match(std::string_view subject, std::span<std::string_view> groups) const;

  std::shared_ptr<const Code> code_;
};

/// One attempt to match, for callers that need the capture groups. Pattern and subject must outlive it.
class Matcher {
 public:
  Matcher(const Pattern& pattern, std::string_view subject)
      : pattern_(&pattern), subject_(subject), groups_(pattern.groupCount()) {}

  bool matches() { return pattern_->match(subject_, groups_); }

  /// The part of the subject that group `n` captured, 0 being the whole match. Empty before a match, and for a group
  /// that took no part or does not exist.
  std::string_view group(std::size_t n) const { return n < groups_.size() ? groups_[n] : std::string_view(); }

  /// The number of capture groups, plus one for the whole match.
  std::size_t matchCount() const { return groups_.size(); }

 private:
  const Pattern* pattern_;
  std::string_view subject_;
  std::vector<std::string_view> groups_;
};

/// A pattern together with the text it was compiled from.
struct NamedPattern {
  explicit NamedPattern(std::string_view patternText) : text(patternText), pattern(patternText) {}

  std::string text;
  Pattern pattern;
};

/// The pattern for a text known only at run time, compiled on first use and kept until the module is unloaded. Any
/// thread may call. Throws like the constructor of `Pattern`.
const Pattern& getCachedPattern(std::string_view text);

}  // namespace torvelrules_46_0
