#include "util/Path.h"

#include <algorithm>
#include <ostream>

#include "util/FileSystem.h"

namespace quelt::util {
namespace {

std::size_t fileNameStart(std::string_view path) {
  const std::size_t separator = path.rfind(Path::kSeparator);
  return separator == std::string_view::npos ? 0 : separator + 1;
}

// The position of the dot, or the end of the path when it has no extension.
std::size_t extensionStart(std::string_view path) {
  const std::size_t start = fileNameStart(path);
  const std::string_view name = path.substr(start);
  if (name == "." || name == "..") return path.size();
  return start + std::min(name.rfind('.'), name.size());
}

}  // namespace

Path::Path(SpecialDirectory directory) {
  if (directory == SpecialDirectory::kTemporary) *this = tempDirectory();
  if (directory == SpecialDirectory::kCurrent) *this = currentDirectory();
}

Path& Path::operator+=(const Path& other) {
  text_ += other.text_;
  return *this;
}

Path& Path::operator+=(char byte) {
  text_ += byte;
  return *this;
}

Path& Path::operator/=(const Path& other) {
  const bool separated = text_.empty() || other.text_.empty() || text_.ends_with(kSeparator) || other.isRootedPath();
  return *this += separated ? other : Path(kSeparator + other.text_);
}

void Path::split(Path& parent, Path& stem, Path& extension) const {
  const Path whole = *this;  // It may be one of the results.
  parent = whole.parentPath();
  stem = whole.stem();
  extension = whole.extension();
}

Path Path::parentPath() const {
  const std::size_t start = fileNameStart(text_);
  // The root keeps its separator.
  return text_.substr(0, start > 1 ? start - 1 : start);
}

Path Path::stem() const {
  if (text_.ends_with(kSeparator) && !parentPath().text_.ends_with(kSeparator)) return ".";
  const std::size_t start = fileNameStart(text_);
  return text_.substr(start, extensionStart(text_) - start);
}

Path Path::extension() const { return text_.substr(extensionStart(text_)); }

Path& Path::replaceExtension(const Path& extension) {
  const bool needsDot = !extension.text_.empty() && !extension.text_.starts_with('.');
  text_ = text_.substr(0, extensionStart(text_)).append(needsDot ? "." : "").append(extension.text_);
  return *this;
}

std::ostream& operator<<(std::ostream& stream, const Path& path) { return stream << path.string(); }

}  // namespace quelt::util
