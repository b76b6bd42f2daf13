/*
 * Writes the content to a temporary file and then renames that onto the target, so that a reader
 * sees either the old file or the complete new one. TemporaryFile owns the file on the way: its
 * destructor closes and deletes whatever a failed step leaves behind. System errors from each step
 * end as PrintFailure.
 */
#include "host/print/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "host/print/PrintFailure.h"

namespace quelt::host::print {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void throwErrno() { throw std::system_error(errno, std::generic_category()); }

/// A new file, which is removed again unless it is given another name.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& folder) {
    std::random_device random;
    path_ = folder / (".quelt-" + std::to_string(random()) + '-' + std::to_string(random()) + ".tmp");
    // With "x" the call fails if the name is already taken instead of overwriting that file, and
    // "e" keeps the handle from programs started meanwhile.
    file_ = std::fopen(path_.c_str(), "wbxe");
    if (file_ == nullptr) throwErrno();
  }

  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  ~TemporaryFile() {
    if (file_ != nullptr) std::fclose(file_);
    if (!path_.empty()) std::remove(path_.c_str());
  }

  const fs::path& path() const { return path_; }

  void writeAndClose(std::string_view content) {
    if (std::fwrite(content.data(), 1, content.size(), file_) != content.size()) throwErrno();
    // The member is cleared before closing, so that the destructor does not close a second time.
    // Closing flushes the buffer, so a full disk may show only here.
    if (std::fclose(std::exchange(file_, nullptr)) != 0) throwErrno();
  }

  void renameTo(const fs::path& target) {
    fs::rename(path_, target);
    // An empty path tells the destructor that there is nothing left to delete.
    path_.clear();
  }

 private:
  fs::path path_;
  std::FILE* file_ = nullptr;
};

}  // namespace

void replaceFile(const std::string& path, std::string_view content) try {
  const fs::file_status existing = fs::status(path);
  const bool exists = fs::exists(existing);
  if (exists && !fs::is_regular_file(existing)) failOutput(path + " is no regular file");
  // Renaming onto a link would replace the link itself, so the file it leads to becomes the
  // target.
  const fs::path target = exists ? fs::canonical(path) : fs::path(path);

  // In the target's own folder, because a rename cannot cross file systems.
  TemporaryFile temporary(target.parent_path());
  // Set before the content is written, so that the data is not readable more widely than in the
  // old file.
  if (exists) fs::permissions(temporary.path(), existing.permissions());
  temporary.writeAndClose(content);
  temporary.renameTo(target);
} catch (const std::system_error& error) {
  failOutput(path + ": " + error.code().message());
}

}  // namespace quelt::host::print
