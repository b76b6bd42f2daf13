/*
 * Reads whole streams and files into strings, and lets a module create an output file that can be
 * taken back. The free functions report a failure by exception, while the methods of the object
 * turn it into false or no value. create() records the path that removeCreated() deletes, so a
 * setPath() in between does not change which file goes.
 */
#include "host/services/Files.h"

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace quelt::host {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// errno must still be that of the failed call, so nothing may run in between.
[[noreturn]] void throwLastError() { throw std::system_error(errno, std::generic_category()); }

}  // namespace

std::string readStream(std::FILE& stream) {
  std::string content;
  // A text that grows by doubling would hold a large document up to three times over.
  if (struct stat status{}; fstat(fileno(&stream), &status) == 0 && S_ISREG(status.st_mode)) {
    // Only a hint: the loop reads to the end even if the file is longer.
    content.reserve(static_cast<std::size_t>(status.st_size));
  }
  std::array<char, BUFSIZ> chunk{};
  while (std::feof(&stream) == 0) {
    const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), &stream);
    if (std::ferror(&stream) != 0) throwLastError();
    content.append(chunk.data(), count);
  }
  return content;
}

std::string readFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) throwLastError();
  return readStream(*file);
}

bool FileSystemObject::hasAccess(Access access) const {
  return ::access(path_.c_str(), access == Access::kWrite ? W_OK : F_OK) == 0;
}

std::optional<std::string> FileSystemObject::read() const {
  try {
    return readFile(path_);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

bool FileSystemObject::create() {
  // The x makes fopen() fail if the file exists, so an existing file is neither emptied nor
  // recorded for removal.
  const File file(std::fopen(path_.c_str(), "wbx"));
  createdPath_ = file ? std::optional(path_) : std::nullopt;
  return createdPath_.has_value();
}

void FileSystemObject::removeCreated() {
  if (createdPath_) unlink(createdPath_->c_str());
  createdPath_.reset();
}

}  // namespace quelt::host
