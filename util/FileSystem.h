#pragma once

#include <string>

#include "util/Path.h"

// Questions to the file system. Failures are quelt::exception::QueltException.

namespace quelt::util {

enum class PathType { kMissing = 0, kFile = 2, kDirectory = 3 };

/// Follows links; whatever is no directory is a file. A path that cannot name anything is missing. Throws when the
/// system will not tell.
PathType getPathType(const Path& path);
bool pathExists(const Path& path);

/// Absolute and without "." and "..", by the text alone: the path need not exist, and links stay.
Path canonical(const Path& path);

Path currentDirectory();

/// Ends with a separator.
Path tempDirectory();

/// Empty when it cannot be determined.
Path executablePath();

/// The file that holds the code at `address`, by default this code. Empty when there is none.
Path modulePath(const void* address = nullptr);
std::string moduleFileName(const void* address = nullptr);

/// The canonical path in UTF-16. Throws when its bytes are not UTF-8.
std::u16string toWidePath(const Path& path);

/// Empty for null. Throws at an unpaired surrogate.
Path fromWidePath(const char16_t* widePath);

}  // namespace quelt::util
