#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace quelt::util {

enum class SpecialDirectory { kTemporary = 0, kCurrent = 1 };
enum class PathClass { kRooted = 2, kRelative = 3 };

/// A file-system path as plain bytes, with '/' as its only separator. Nothing is normalised, and the rules for joining
/// and splitting are not those of std::filesystem.
class Path {
 public:
  Path() = default;
  Path(std::string text) : text_(std::move(text)) {}
  Path(std::string_view text) : text_(text) {}
  Path(const char* text) : text_(text != nullptr ? text : "") {}

  /// Throws as tempDirectory() and currentDirectory() do.
  explicit Path(SpecialDirectory directory);

  Path& assign(Path other) { return *this = std::move(other); }
  const std::string& string() const { return text_; }
  const std::string& native() const { return text_; }
  bool operator==(const Path& other) const = default;

  /// Appends without a separator.
  Path& operator+=(const Path& other);
  Path& operator+=(char byte);
  friend Path operator+(Path left, const Path& right) { return left += right; }
  friend Path operator+(Path left, char right) { return left += right; }

  /// Appends with a separator, unless one side is empty or brings its own: "a" / "/b" is "a/b".
  Path& operator/=(const Path& other);
  friend Path operator/(Path left, const Path& right) { return left /= right; }

  /// "dir/report.old.pdf" is "dir", "report.old" and ".pdf"; ".profile" is all extension; "dir/" has the stem ".".
  void split(Path& parent, Path& stem, Path& extension) const;
  Path parentPath() const;
  Path filename() const { return stem() + extension(); }
  Path stem() const;
  Path extension() const;

  /// The new extension may lack its dot; an empty one removes the old.
  Path& replaceExtension(const Path& extension);

  /// The position of the root's separator, or -1 for a relative path.
  int rootEndIndex() const { return isRootedPath() ? 0 : -1; }
  PathClass classifyPath() const { return isRootedPath() ? PathClass::kRooted : PathClass::kRelative; }
  bool isRootedPath() const { return text_.starts_with(kSeparator); }

  static constexpr char kSeparator = '/';

 private:
  std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const Path& path);

}  // namespace quelt::util
