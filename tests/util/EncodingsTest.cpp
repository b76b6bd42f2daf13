/*
 * Checks the byte-level helpers: percent encoding, byte-order marks, bounded formatting, Punycode
 * labels and domains, MD5 digests and random values. Conversions are compared with fixed texts, in
 * both directions where the result is reversible. The Punycode tests go from single labels, which
 * throw on failure, to whole addresses, which report it through a flag and a result text. Random
 * output is checked by its range and alphabet, or by narrowing the choice to one answer.
 */
#include <gmock/gmock.h>

#include "util/Conversions.h"
#include "util/Encodings.h"
#include "util/MD5.h"
#include "util/Punycode.h"
#include "util/Random.h"

namespace quelt::util {
namespace {

using namespace utf8str;
using testing::MatchesRegex;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Encodings, PercentEncodesBothWays) {
  EXPECT_EQ(urlEncode("a b/ä\n@~\x7F"), "a%20b%2F%C3%A4%0A%40~\x7F");
  // A plus sign stays a plus sign, hex digits may be lower case, and a single digit at the end is
  // enough: %9 becomes a tab. A bare percent sign throws.
  EXPECT_EQ(urlDecode("a%2Fb+%c3%a4%9"), "a/b+ä\t");
  EXPECT_THROW(urlDecode("100%"), std::invalid_argument);
  EXPECT_THROW(urlDecode("%zz"), std::invalid_argument);
}

TEST(Encodings, RecognisesByteOrderMarks) {
  for (const char* text : {"\xEF\xBB\xBF<", "\xFF\xFE", "+/v9"}) EXPECT_TRUE(hasByteOrderPrefix(text)) << text;
  for (const char* text : {"", "\xEF\xBB", "+/v7"}) EXPECT_FALSE(hasByteOrderPrefix(text)) << text;
  EXPECT_FALSE(hasByteOrderPrefix(nullptr));
}

TEST(Encodings, FormatsUpToALength) {
  EXPECT_EQ(formatText(20, "%s=%.1f", "x", 2.5), "x=2.5");
  EXPECT_EQ(formatText(3, "%d", 12345), "123");
}

TEST(Punycode, ConvertsTheSamplesOfRfc3492) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"他们为什么不说中文", "xn--ihqwcrb4cv8a8dqg056pqjye"},
      {"他們爲什麽不說中文", "xn--ihqwctvzc91f659drss3x8bo0yb"},
      {"なぜみんな日本語を話してくれないのか", "xn--n8jok5ay5dzabd5bym9f0cm5685rrjetr6pdxa"},
      {"почемужеонинеговорятпорусски", "xn--b1abfaaepdrnnbgefbadotcwatmq2g4l"},
      {"ひとつ屋根の下2", "xn--2-u9tlzr9756bt3uc0v"},
      {"パフィーdeルンバ", "xn--de-jg4avhby1noc0d"},
      {"そのスピードで", "xn--d9juau41awczczp"},
  };
  for (const auto& [label, encoded] : cases) {
    EXPECT_EQ(encodeLabel(label), encoded);
    EXPECT_EQ(decodeLabel(encoded), label);
  }
  // Checked in one direction only, because encoding writes lower case: München becomes mnchen-3ya.
  // Decoding keeps the case of the plain letters and ignores it in the digits after the last
  // hyphen.
  EXPECT_EQ(decodeLabel("xn--Proprostnemluvesky-uyb24dma41a"), "Pročprostěnemluvíčesky");
  EXPECT_EQ(decodeLabel("xn--b1abfaaepdrnnbgefbaDotcwatmq2g4l"), "почемужеонинеговорятпорусски");
}

TEST(Punycode, ConvertsOnlyTheDomainOfAnAddress) {
  std::string result;
  EXPECT_TRUE(encodeDomain("Jörg@München..Example", result));
  EXPECT_EQ(result, "Jörg@xn--mnchen-3ya..Example");
  // The part before the @ stays as it is, even if it looks encoded. Only a lower-case xn-- marks a
  // label for decoding, and the dot at the end survives.
  EXPECT_TRUE(tryDecodeDomain("xn--mnchen-3ya.@xn--mnchen-3ya.XN--mnchen-3ya.", result));
  EXPECT_EQ(result, "xn--mnchen-3ya.@münchen.XN--mnchen-3ya.");
  // A failed encoding empties the result, while a failed decoding hands back its input, so callers
  // can still show that text.
  EXPECT_FALSE(encodeDomain("😀.example", result));
  EXPECT_EQ(result, "");
  EXPECT_FALSE(tryDecodeDomain("\xFF@xn--mnchen-3ya", result));
  EXPECT_EQ(result, "\xFF@xn--mnchen-3ya");
  EXPECT_THROW(encodeLabel("😀"), PunycodeException);
}

TEST(Punycode, LeavesWhatItCannotDecode) {
  const std::pair<std::string, std::string> cases[] = {
      {"xn--mnchen-3y", "Invalid source string"},
      {"xn--ä", "Invalid source string"},
      {"xn--ä-3ya", "Non-basic code points in source string"},
      {"xn--99999999999", "Overflow"},
      {"xn--e28h", "Overflow"},  // U+1F600
      {"xn--ib9b", "Overflow"},  // U+D800
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_THAT([&] { decodeLabel(c.first); },
                ThrowsMessage<PunycodeException>(StrEq("Punycode decoding: " + c.second)));
    std::string result;
    EXPECT_FALSE(tryDecodeDomain(c.first + ".example", result));
    EXPECT_EQ(result, c.first + ".example");
  }
}

TEST(MD5, DigestsTheTestSuiteOfRfc1321) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [message, expected] : cases) {
    const std::size_t half = message.size() / 2;
    digest::MD5 md5;
    md5.update(message.data(), 0, half);
    std::string hex;
    // The second half goes straight into digest, so the 80-byte message crosses MD5's 64-byte
    // block border in a later call. Each byte is widened to 16 bits to get four hex digits, of
    // which the last two count: d4 gives 00d4, then d4.
    for (const std::uint16_t byte : md5.digest(message.data(), half, message.size() - half)) {
      hex += toHexString(byte).substr(2);
    }
    EXPECT_EQ(hex, expected);
    EXPECT_EQ(md5.compare(digest::MD5()), 1);
  }
}

TEST(Random, NumbersStayWithinTheirInterval) {
  Random random;
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    // The upper bound is excluded. With three possible values, 1000 draws practically cannot miss
    // one.
    seen.insert(random.uniformInt(-1, 2));
    EXPECT_GE(random.nextInt(), 0);
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // The width of this interval, 4294967295, does not fit a signed 32-bit number.
  EXPECT_LT(random.uniformInt(INT32_MIN, INT32_MAX), INT32_MAX);
  EXPECT_THROW(random.uniformInt(5, 5), std::range_error);
}

TEST(Random, StringsAvoidTheExcludedTextsOrGiveUp) {
  Random random;
  EXPECT_EQ(random.randomString(0), "");
  EXPECT_THAT(randomShortCode(), MatchesRegex("[1-9A-NP-Z]{3}"));
  EXPECT_THAT(random.randomString(250, {"A", "B"}), MatchesRegex("[1-9C-NP-Z]{250}"));

  std::set<std::string> excluded;
  // The alphabet has 34 characters, without 0 and O. Excluding 33 leaves only 1, so 111 must be
  // found although it is one of 39,304 possible strings. Once 11 is forbidden too, no answer
  // exists and the call throws.
  for (const char character : std::string_view("23456789ABCDEFGHIJKLMNPQRSTUVWXYZ")) excluded.emplace(1, character);
  EXPECT_EQ(random.randomString(3, excluded), "111");
  excluded.insert("11");
  EXPECT_THROW(random.randomString(3, excluded), std::range_error);
}

}  // namespace
}  // namespace quelt::util
