/*
 * Tells what a path names, makes paths absolute, finds the program and its modules, and converts
 * paths to and from UTF-16. The std::filesystem calls are given an error code, which is either
 * turned into a QueltException or dropped where an empty path is the answer. canonical works on
 * the text and falls back on currentDirectory; toWidePath builds on canonical and so fails where
 * that does.
 */
#include "util/FileSystem.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include "util/QueltException.h"
#include "util/Utf8.h"

namespace quelt::util {
namespace {

using exception::QueltException;

constexpr std::int32_t kEnvironmentError = 610001014;
constexpr std::int32_t kPathError = 610001053;

[[noreturn]] void throwSystemError(std::int32_t code, const std::string& message, int systemError) {
  throw QueltException(code, message + ", Systemfehlercode " + std::to_string(systemError));
}

// The system would see only what stands before it.
bool hasEmbeddedNul(const Path& path) { return path.string().find('\0') != std::string::npos; }

}  // namespace

PathType getPathType(const Path& path) {
  if (hasEmbeddedNul(path)) return PathType::kMissing;
  struct stat status {};
  if (stat(path.string().c_str(), &status) == 0) {
    return S_ISDIR(status.st_mode) ? PathType::kDirectory : PathType::kFile;
  }
  // Saved at once, since building the message may overwrite errno.
  const int error = errno;
  // With these errors the path names nothing, as when a file stands where a directory is needed.
  // Others, such as a lack of permission, leave the question open and throw.
  if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EINVAL) return PathType::kMissing;
  throwSystemError(kPathError, "Die Dateiattribute von " + path.string() + " konnten nicht gelesen werden", error);
}

// Throws as getPathType does, so an unreadable path is not reported as absent.
bool pathExists(const Path& path) { return getPathType(path) != PathType::kMissing; }

Path canonical(const Path& path) {
  if (path.string().empty()) return currentDirectory();
  std::error_code error;
  std::string text = std::filesystem::absolute(path.string(), error).lexically_normal().string();
  if (error || hasEmbeddedNul(path)) {
    throw QueltException(kPathError, "Der Dateipfad von \"" + path.string() + "\" konnte nicht kanonisiert werden");
  }
  // A final "." or ".." leaves a separator behind.
  if (text.size() > 1 && text.ends_with(Path::kSeparator) && !path.string().ends_with(Path::kSeparator)) {
    // "/a/b/.." is normalised to "/a/" and ends up as "/a". A separator that the caller wrote
    // stays, and so does the root, which is nothing else.
    text.pop_back();
  }
  return text;
}

Path currentDirectory() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) {
    throwSystemError(kEnvironmentError, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln", error.value());
  }
  return directory.string();
}

Path tempDirectory() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::temp_directory_path(error);
  if (error) {
    throwSystemError(kEnvironmentError, "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln",
                     error.value());
  }
  // Appending an empty name adds a separator only where none is: "/tmp" becomes "/tmp/".
  return (directory / "").string();
}

Path executablePath() {
  // On failure read_symlink returns an empty path, which is the answer promised, so the error
  // itself is not needed.
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}

Path modulePath(const void* address) {
  // Any function of this file would do: its address lies in the module that holds this code.
  if (address == nullptr) address = reinterpret_cast<const void*>(&hasEmbeddedNul);
  Dl_info symbol{};
  void* found = nullptr;
  // The link map is asked for because its name is empty for the main program, which tells it from
  // a library. 0 means that the address belongs to no loaded module.
  if (dladdr1(address, &symbol, &found, RTLD_DL_LINKMAP) == 0) return {};
  // The loader has no name for the program itself.
  const std::string_view name = static_cast<const link_map*>(found)->l_name;
  std::error_code ignored;
  return name.empty() ? executablePath() : Path(std::filesystem::absolute(name, ignored).lexically_normal().string());
}

std::string moduleFileName(const void* address) { return modulePath(address).string(); }

std::u16string toWidePath(const Path& path) {
  const Path full = canonical(path);
  // Checks character by character before converting, so that invalid bytes end in this exception.
  // popCharacter shortens `rest`, which ends the loop. No system call has failed here, hence the
  // fixed EILSEQ.
  for (std::string_view rest = full.string(); !rest.empty();) {
    if (firstCodePoint(popCharacter(rest))) continue;
    throwSystemError(QueltException::kUnknownError,
                     "Fehler bei der Pfadkonvertierung von " + path.string() + " nach UTF-16", EILSEQ);
  }
  return std::filesystem::path(full.string()).u16string();
}

// The path is not passed through canonical, so the way back from toWidePath is a plain conversion.
Path fromWidePath(const char16_t* widePath) {
  if (widePath == nullptr) return {};
  try {
    return std::filesystem::path(widePath).string();
  } catch (const std::system_error& error) {
    // Only this error means that the text itself cannot be converted; others are reported with
    // their number.
    if (error.code() != std::errc::illegal_byte_sequence) {
      throw QueltException("Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding" +
                           std::to_string(error.code().value()));
    }
    throw QueltException(kEnvironmentError,
                         "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
  }
}

}  // namespace quelt::util
