#include "runtime/base/text/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <pcre2.h>

#include "runtime/base/text/ClassSequences.h"
#include "runtime/base/text/TextCache.h"

namespace torvelrules_46_0 {
namespace {

/// Ample for any value that is meant seriously, and spent within microseconds by one that is not.
constexpr std::uint32_t kQuickSteps = 10'000;
constexpr std::uint32_t kPatientSteps = 10'000'000;
constexpr std::uint32_t kHeapLimitKiB = 16 * 1024;
constexpr std::size_t kAutomatonWorkspace = 16 * 1024;

struct Free {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
  void operator()(pcre2_general_context* context) const { pcre2_general_context_free(context); }
  void operator()(pcre2_code* code) const {
    pcre2_code_free(code);
    // The JIT keeps a spare block of executable memory, which would be lost when the module is unloaded.
    pcre2_jit_free_unused_memory(nullptr);
  }
};

template <typename T>
using Owned = std::unique_ptr<T, Free>;

template <typename T>
Owned<T> own(T* object) {
  if (object == nullptr) throw std::bad_alloc();
  return Owned<T>(object);
}

/// PCRE2 refuses the null pointer of an empty view.
PCRE2_SPTR bytes(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

Owned<pcre2_code> compile(std::string_view text, std::uint32_t options) {
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  Owned<pcre2_code> code(pcre2_compile(bytes(text), text.size(),
                                       options | PCRE2_UTF | PCRE2_ANCHORED | PCRE2_ENDANCHORED, &error, &errorOffset,
                                       nullptr));
  if (!code) throw std::runtime_error("Pattern " + std::string(text) + " nicht valide");
  // Where executable memory is forbidden this fails, and PCRE2 interprets the pattern instead.
  pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);
  return code;
}

Owned<pcre2_match_context> limitedTo(std::uint32_t steps) {
  Owned<pcre2_match_context> context = own(pcre2_match_context_create(nullptr));
  pcre2_set_match_limit(context.get(), steps);
  pcre2_set_heap_limit(context.get(), kHeapLimitKiB);
  return context;
}

bool ranOutOfResources(int result) {
  return result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_JIT_STACKLIMIT || result == PCRE2_ERROR_HEAPLIMIT ||
         result == PCRE2_ERROR_DEPTHLIMIT;
}

/// PCRE2's match data, placed inside this object for as long as it fits.
class MatchData {
 public:
  explicit MatchData(std::size_t groups)
      : context_(own(pcre2_general_context_create(allocate, release, this))),
        data_(own(pcre2_match_data_create(static_cast<std::uint32_t>(groups), context_.get()))) {}
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;

  pcre2_match_data* get() const { return data_.get(); }

  std::string_view group(std::size_t n, std::string_view subject) const {
    const PCRE2_SIZE* range = pcre2_get_ovector_pointer(get()) + 2 * n;
    return range[0] == PCRE2_UNSET ? std::string_view() : subject.substr(range[0], range[1] - range[0]);
  }

 private:
  static void* allocate(std::size_t size, void* self) {
    auto& data = *static_cast<MatchData*>(self);
    if (std::align(alignof(std::max_align_t), size, data.next_, data.room_) == nullptr) return std::malloc(size);
    void* block = data.next_;
    data.next_ = static_cast<std::byte*>(block) + size;
    data.room_ -= size;
    return block;
  }

  static void release(void* block, void* self) {
    const auto& buffer = static_cast<MatchData*>(self)->buffer_;
    const std::less<const void*> before;
    if (before(block, std::begin(buffer)) || !before(block, std::end(buffer))) std::free(block);
  }

  alignas(std::max_align_t) std::byte buffer_[512];
  void* next_ = buffer_;
  std::size_t room_ = sizeof(buffer_);
  Owned<pcre2_general_context> context_;
  Owned<pcre2_match_data> data_;
};

/// Those characters that PCRE2 may count as a line end, and that `.` therefore does not match as it is built here.
const std::vector<char32_t>& charactersBesideTheDot() {
  static const std::vector<char32_t> excluded = [] {
    const Owned<pcre2_code> dot = compile(".", 0);
    const Owned<pcre2_match_data> data = own(pcre2_match_data_create(1, nullptr));
    std::vector<char32_t> characters;
    for (const auto& [character, utf8] : {std::pair<char32_t, std::string_view>{U'\n', "\n"},
                                          {U'\r', "\r"},
                                          {U'\u0085', "\u0085"},
                                          {U'\u2028', "\u2028"},
                                          {U'\u2029', "\u2029"}}) {
      if (pcre2_match(dot.get(), bytes(utf8), utf8.size(), 0, 0, data.get(), nullptr) < 0) {
        characters.push_back(character);
      }
    }
    return characters;
  }();
  return excluded;
}

}  // namespace

class Pattern::Code {
 public:
  Code(std::string_view text, std::uint32_t options) : code_(compile(text, options)) {
    pcre2_pattern_info(code_.get(), PCRE2_INFO_CAPTURECOUNT, &captures_);
    if (options == 0) sequences_ = ClassSequences::parse(text, charactersBesideTheDot());
  }

  std::size_t groupCount() const { return captures_ + 1; }

  bool match(std::string_view subject, std::span<std::string_view> groups) const {
    if (sequences_ && groups.empty()) return sequences_->matches(subject);
    const MatchData data(std::max<std::size_t>(groups.size(), 1));
    int result = pcre2_match(code_.get(), bytes(subject), subject.size(), 0, 0, data.get(), quick_.get());
    if (ranOutOfResources(result)) {
      // Neither knows groups, so a caller who wants them has to wait for the backtracking after all.
      const std::optional<bool> verdict = sequences_ ? sequences_->matches(subject) : runAutomaton(subject);
      if (verdict && (!*verdict || groups.empty())) return *verdict;
      result = pcre2_match(code_.get(), bytes(subject), subject.size(), 0, PCRE2_NO_JIT, data.get(), patient_.get());
    }
    if (!coversSubject(result, data, subject)) return false;
    for (std::size_t n = 0; n < groups.size(); ++n) groups[n] = data.group(n, subject);
    return true;
  }

 private:
  /// A result of 0 is a match with more groups than the match data was asked to hold.
  static bool coversSubject(int result, const MatchData& data, std::string_view subject) {
    return result >= 0 && data.group(0, subject).size() == subject.size();
  }

  /// Follows all alternatives at once, in one pass. Nothing for a pattern it cannot run, as one with back references.
  std::optional<bool> runAutomaton(std::string_view subject) const {
    const MatchData data(1);
    std::vector<int> workspace(kAutomatonWorkspace);
    const int result = pcre2_dfa_match(code_.get(), bytes(subject), subject.size(), 0, 0, data.get(), patient_.get(),
                                       workspace.data(), workspace.size());
    if (result < 0 && result != PCRE2_ERROR_NOMATCH) return std::nullopt;
    return coversSubject(result, data, subject);
  }

  Owned<pcre2_code> code_;
  /// For a pattern of that simplest form, which both matchers of PCRE2 could take a millisecond for.
  std::optional<ClassSequences> sequences_;
  Owned<pcre2_match_context> quick_ = limitedTo(kQuickSteps);
  Owned<pcre2_match_context> patient_ = limitedTo(kPatientSteps);
  std::uint32_t captures_ = 0;
};

Pattern::Pattern(std::string_view text, std::uint32_t options) : code_(std::make_shared<Code>(text, options)) {}

std::size_t Pattern::groupCount() const { return code_->groupCount(); }

bool Pattern::match(std::string_view subject, std::span<std::string_view> groups) const {
  return code_->match(subject, groups);
}

const Pattern& getCachedPattern(std::string_view text) {
  static TextCache<NamedPattern> cache;
  return cache.get(text).pattern;
}

}  // namespace torvelrules_46_0
