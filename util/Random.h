#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace quelt::util {

/// Random numbers and strings, seeded from the clock and the process. Not for secrets.
class Random {
 public:
  Random();

  /// Never negative.
  std::int32_t nextInt();

  /// min <= value < max. Throws std::range_error when there is no such value.
  std::int32_t uniformInt(std::int32_t min, std::int32_t max);

  /// Digits and capitals without 0 and O, containing none of the excluded texts.
  /// Throws std::range_error when the exclusions leave no such string to be found.
  std::string randomString(std::size_t length, const std::set<std::string>& excluded = {});

 private:
  std::uint32_t indexBelow(std::uint32_t bound);

  std::mt19937 generator_;
};

/// A random string of three characters.
std::string randomShortCode(const std::set<std::string>& excluded = {});

}  // namespace quelt::util
