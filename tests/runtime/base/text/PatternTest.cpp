/*
 * Tests whole-subject matching, group access and the shared pattern cache. `Pattern::matches`
 * answers yes or no and has to stay quick on subjects with very many ways to split them, while a
 * Matcher also supplies the groups. Time limits, long subjects and concurrent threads cover what
 * plain result tables cannot show.
 */
#include <atomic>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "runtime/base/text/Pattern.h"

namespace torvelrules_46_0 {
namespace {

TEST(Pattern, MatchesOnlyTheWholeSubject) {
  // A match must use up the subject: "a|ab" has to go on to its second alternative, a final line
  // feed is not overlooked, and (*ACCEPT) after the a leaves the b over. The dot takes the three
  // bytes of the euro sign as one character, and invalid UTF-8 never matches here.
  const struct {
    const char* pattern;
    std::string_view subject;
    bool matches;
  } cases[] = {
      {"[0-9]{3}", "123", true},
      {"[0-9]{3}", "1234", false},
      {"[0-9]{3}", "x123", false},
      {"[0-9]{3}", "123\n", false},
      {"a|ab", "ab", true},
      {"(a)(b)", "ab", true},
      {"[0-9]*", {}, true},
      {"[0-9]+", "", false},
      {"", "", true},
      {".", "€", true},
      {".*", "a\xC3", false},
      {"a(*ACCEPT)b", "ab", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Pattern(c.pattern).matches(c.subject), c.matches) << c.pattern << c.subject;
}

TEST(Pattern, MatcherGivesTheGroupsThatTookPart) {
  const Pattern pattern("(a+)(x)?(b+)(y)?");
  Matcher matcher(pattern, "aab");
  ASSERT_TRUE(matcher.matches());
  // Four groups plus the whole match, although the last group took no part; its text is empty, as
  // is that of the nonexistent group 5.
  EXPECT_EQ(matcher.matchCount(), 5U);
  const char* expected[] = {"aab", "aa", "", "b", "", ""};
  for (std::size_t n = 0; n < std::size(expected); ++n) EXPECT_EQ(matcher.group(n), expected[n]) << n;
}

TEST(Pattern, MatcherTakesAnyNumberOfGroups) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "(.)";
  const Pattern pattern(text);
  const std::string subject = std::string(99, 'a') + 'z';
  Matcher matcher(pattern, subject);
  ASSERT_TRUE(matcher.matches());
  EXPECT_EQ(matcher.group(100), "z");
}

TEST(Pattern, DecidesHostileValuesQuicklyAndCorrectly) {
  // Five stars and five fillers of up to 85 characters allow at most 5 + 5 * 85 = 430 stars. Since
  // the dot also takes stars, a longer run can be divided in a vast number of ways before it
  // fails.
  const Pattern kz09(R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))");
  // std::clock measures processor time, so waiting for other processes does not count.
  const std::clock_t start = std::clock();
  EXPECT_TRUE(kz09.matches("12345" + std::string(5, '*')));
  EXPECT_TRUE(kz09.matches("12345" + std::string(90, '*')));
  EXPECT_TRUE(kz09.matches("12345" + std::string(430, '*')));
  EXPECT_FALSE(kz09.matches("12345" + std::string(431, '*')));
  for (std::size_t stars = 500; stars < 510; ++stars) EXPECT_FALSE(kz09.matches("12345" + std::string(stars, '*')));
  EXPECT_FALSE(kz09.matches("12345" + std::string(1'000'000, '*')));
  EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 2);
}

// Each such value would cost an automaton that follows every count of every repetition some milliseconds.
TEST(Pattern, DecidesManyHostileValuesOfAboutTheLongestMatchQuickly) {
  const Pattern kz09(R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))");
  const std::clock_t start = std::clock();
  // Up to 430 stars would match, so a line feed, which the dot refuses, spoils those values.
  for (std::size_t stars = 300; stars < 1300; stars += 20) {
    EXPECT_FALSE(kz09.matches("12345" + std::string(stars, '*') + (stars <= 430 ? "\n" : "")));
  }
  // The letters cannot serve as stars, so 86 of them overflow a single filler while 85 fit.
  EXPECT_FALSE(kz09.matches("12345*" + std::string(80, '*') + std::string(86, 'a') + std::string(80, '*')));
  EXPECT_TRUE(kz09.matches("12345*" + std::string(80, '*') + std::string(85, 'a') + std::string(80, '*')));
  EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 2);
}

TEST(Pattern, AcceptsValuesThatNeedLongBacktracking) {
  EXPECT_TRUE(Pattern("(a|aa)*b|a*c").matches(std::string(200, 'a') + 'c'));
  EXPECT_TRUE(Pattern("(a|bc)*").matches(std::string(100'000, 'a')));

  // The backreference needs real backtracking, so the subject is short: 22 letters split into ones
  // and twos in 28,657 ways.
  const std::string subject = std::string(22, 'a') + "cc";
  EXPECT_TRUE(Pattern(R"((a|aa)*b|a*(c)\2)").matches(subject));
  const Pattern withGroups("(a|aa)*b|a*(c+)");
  Matcher matcher(withGroups, subject);
  ASSERT_TRUE(matcher.matches());
  EXPECT_EQ(matcher.group(2), "cc");
}

TEST(Pattern, CacheKeepsOnlyWhatCompiles) {
  EXPECT_EQ(&getCachedPattern("a+"), &getCachedPattern(std::string("a+")));
  // The second attempt shows that a failed compilation leaves no entry behind.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([] { getCachedPattern("["); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Pattern [ nicht valide")));
  }
}

TEST(Pattern, ThreadsShareCacheAndPatterns) {
  std::atomic<int> matches = 0;
  const auto work = [&matches] {
    for (int i = 0; i < 200; ++i) {
      const Pattern& pattern = getCachedPattern("x{" + std::to_string(i) + "}");
      matches += pattern.matches(std::string(static_cast<std::size_t>(i / 2 * 2), 'x')) ? 1 : 0;
    }
  };
  { const std::jthread threads[] = {std::jthread(work), std::jthread(work), std::jthread(work)}; }
  // Leaving the block joined the threads, so the count is final. In each thread the 100 even
  // values of i match; an odd i gets one x too few.
  EXPECT_EQ(matches, 300);
}

}  // namespace
}  // namespace torvelrules_46_0
