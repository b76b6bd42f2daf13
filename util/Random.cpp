#include "util/Random.h"

#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include <unistd.h>

#include "util/MD5.h"
#include "util/Strings.h"
#include "util/date/QueltDate.h"

namespace quelt::util {
namespace {

// Nobody can tell 0 from O.
constexpr std::string_view kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";
constexpr std::size_t kShortCodeLength = 3;

// Ample: with all characters but one excluded, a string takes a few hundred attempts.
constexpr int kMaxAttempts = 10'000;

std::uint32_t makeSeed() {
  digest::MD5 md5;
  const auto mix = [&md5](auto value) { md5.digest(&value, 0, sizeof(value)); };
  mix(QueltDate().getMillis());
  mix(static_cast<std::uint32_t>(getpid()));
  mix(static_cast<std::uint32_t>(std::clock()));

  std::uint32_t seed = 0;
  std::memcpy(&seed, md5.digest().data(), sizeof(seed));
  return seed;
}

}  // namespace

Random::Random() : generator_(makeSeed()) {}

std::int32_t Random::nextInt() { return static_cast<std::int32_t>(generator_() >> 1); }

std::int32_t Random::uniformInt(std::int32_t min, std::int32_t max) {
  if (min >= max) {
    throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
  }
  const std::int64_t first = min;
  return static_cast<std::int32_t>(first + indexBelow(static_cast<std::uint32_t>(max - first)));
}

std::string Random::randomString(std::size_t length, const std::set<std::string>& excluded) {
  std::string text;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    while (text.size() < length) text += kAlphabet[indexBelow(kAlphabet.size())];
    for (const std::string& unwanted : excluded) text = removeAll(text, unwanted);
    if (text.size() == length) return text;
  }
  throw std::range_error("Keine Zufallszeichenkette ohne die ausgeschlossenen Texte gefunden");
}

std::uint32_t Random::indexBelow(std::uint32_t bound) {
  return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(generator_);
}

std::string randomShortCode(const std::set<std::string>& excluded) {
  return Random().randomString(kShortCodeLength, excluded);
}

}  // namespace quelt::util
