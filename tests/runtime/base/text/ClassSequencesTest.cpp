/*
 * Tests the matcher for a restricted form of pattern, namely alternatives made of repeated
 * character classes. One test fixes which patterns `parse` takes and which it leaves alone; the
 * other compares `matches` with the backtracking Matcher on random short subjects, so both must
 * agree on what a pattern means.
 */
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "runtime/base/text/ClassSequences.h"
#include "runtime/base/text/Pattern.h"

namespace torvelrules_46_0 {
namespace {

const std::vector<char32_t> kLineEnd = {U'\n'};

TEST(ClassSequences, TakesOnlyChoicesOfRepeatedClasses) {
  const char* const accepted[] = {
      "",
      "a",
      "[0-9]{5}",
      R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}))",
      R"(\d+|\D?x*)",
      "(?:ab|c)",
      "[]a-]{2,}",
      "[^-a\\]]",
      "a{0}b{3,}",
      "ä{1,2}[ä-ü]",
      "]}",
      "((a)|b)",
      "()",
  };
  for (const char* pattern : accepted) EXPECT_TRUE(ClassSequences::parse(pattern, kLineEnd)) << pattern;

  // Groups that repeat or stand beside others, anchors, other escapes and lazy or possessive repetitions.
  const char* const refused[] = {
      "(a)*",    "a(b)", "(a)b", "^a",    "a$",      "\\w",   "\\1",    "[[:alpha:]]", "[\\d]",
      "a*?",     "a++",  "a**",  "a{,3}", "a{2",     "{2}",   "a{3,2}", "a{2000}",     "(?i)a",
      "(?<n>a)", "[a",   "a|(",  "*a",    "\\Qa\\E", "[b-a]", "(a))",
  };
  // Refusal does not mean that a pattern is wrong: "^a" and "a{2000}" are valid for PCRE2, while
  // "[b-a]" is an error there too.
  for (const char* pattern : refused) EXPECT_FALSE(ClassSequences::parse(pattern, kLineEnd)) << pattern;
}

// A Matcher asks for groups, which only PCRE2's backtracking knows; on short subjects it never gives up.
TEST(ClassSequences, AgreesWithTheBacktrackingMatcherOnEverySubject) {
  const char* const patterns[] = {
      R"(([0-9]{2})|([0-9]{2}\*.{0,3}\*.{0,3}\*.{0,3}))",
      "a?b*c{2,3}",
      "[^a-c]+x|a",
      "(?:ab|c)|",
      R"(\d+\D)",
      "[a\\-z]{1,2}.?",
      "ä[ä-ö]*.",
      "a{0}b{3,}",
      "(a|b{2})|((c))",
  };
  // The line feed probes the dot and negated classes, the umlauts probe multi-byte characters, and
  // the lone \xC3 makes a subject invalid UTF-8.
  const std::string alphabet[] = {"a", "b", "c", "x", "z", "-", "*", "0", "1", "\n", "ä", "ö", "ü", "\xC3"};
  std::mt19937 random(20230406);
  for (const char* text : patterns) {
    SCOPED_TRACE(text);
    const std::optional<ClassSequences> sequences = ClassSequences::parse(text, kLineEnd);
    ASSERT_TRUE(sequences);
    const Pattern pattern(text);
    for (int attempt = 0; attempt < 3000; ++attempt) {
      std::string subject;
      // A subject has 0 to 8 symbols, and the fixed seed repeats the same ones in each run.
      for (auto length = random() % 9; length-- > 0;) subject += alphabet[random() % std::size(alphabet)];
      ASSERT_EQ(sequences->matches(subject), Matcher(pattern, subject).matches()) << subject;
    }
  }
}

}  // namespace
}  // namespace torvelrules_46_0
