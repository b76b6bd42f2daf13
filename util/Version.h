#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::util {

/// The module's own versions, in the form in which it reports them to the host.
inline constexpr std::string_view kFileVersion = "2023, 38, 3, 8";
inline constexpr std::string_view kProductVersion = "38, 3, 8, 0";

/// A version number. Only its first four parts are compared and written.
class Version {
 public:
  Version() : Version(0, 0, 0, 0) {}
  Version(std::int16_t part1, std::int16_t part2, std::int16_t part3, std::int16_t part4)
      : parts_{part1, part2, part3, part4} {}
  explicit Version(std::string_view text) { parse(text); }

  /// Takes the numbers of a text in which any non-digit separates; a number above 32767 ends the reading.
  /// Missing parts become 0. Answers isValid().
  bool parse(std::string_view text);

  /// Whether the last text parsed held at least four numbers.
  bool isValid() const { return valid_; }

  /// At least four.
  const std::vector<std::int16_t>& getParts() const { return parts_; }
  void setPart1(std::int16_t value) { parts_[0] = value; }
  void setPart2(std::int16_t value) { parts_[1] = value; }
  void setPart3(std::int16_t value) { parts_[2] = value; }
  void setPart4(std::int16_t value) { parts_[3] = value; }

  /// -1, 0 or 1.
  int compare(const Version& other) const;
  bool operator==(const Version& other) const { return compare(other) == 0; }
  std::strong_ordering operator<=>(const Version& other) const { return compare(other) <=> 0; }

  /// "2023, 38, 3, 8"; empty when all four parts are 0.
  std::string toString() const;

 private:
  bool valid_ = false;
  std::vector<std::int16_t> parts_;
};

std::ostream& operator<<(std::ostream& stream, const Version& version);

Version createFileVersion();
Version createProductVersion();

/// The version of the interface between module and host.
std::string makeApiVersionString();

}  // namespace quelt::util
