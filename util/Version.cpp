#include "util/Version.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/Strings.h"

namespace quelt::util {
namespace {

constexpr std::size_t kSignificantParts = 4;

}  // namespace

bool Version::parse(std::string_view text) {
  parts_.clear();
  const char* position = text.data();
  const char* const end = position + text.size();
  while ((position = std::find_if(position, end, isDigit)) != end) {
    std::int16_t part = 0;
    const auto [next, error] = std::from_chars(position, end, part);
    if (error != std::errc()) break;
    parts_.push_back(part);
    position = next;
  }
  valid_ = parts_.size() >= kSignificantParts;
  if (!valid_) parts_.resize(kSignificantParts);
  return valid_;
}

int Version::compare(const Version& other) const {
  for (std::size_t i = 0; i < kSignificantParts; ++i) {
    if (parts_[i] != other.parts_[i]) return parts_[i] < other.parts_[i] ? -1 : 1;
  }
  return 0;
}

std::string Version::toString() const {
  if (*this == Version()) return {};
  std::string text = std::to_string(parts_[0]);
  for (std::size_t i = 1; i < kSignificantParts; ++i) text += ", " + std::to_string(parts_[i]);
  return text;
}

std::ostream& operator<<(std::ostream& stream, const Version& version) { return stream << version.toString(); }

Version createFileVersion() { return Version(kFileVersion); }

Version createProductVersion() { return Version(kProductVersion); }

std::string makeApiVersionString() { return "38.0.0.0"; }

}  // namespace quelt::util
