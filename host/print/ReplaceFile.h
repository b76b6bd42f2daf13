#pragma once

#include <string>
#include <string_view>

namespace quelt::host::print {

/// Gives the file this content, or throws `PrintFailure` and leaves its folder as it was. An existing file keeps its
/// permissions and a link its target; a device or a folder is not replaced.
void replaceFile(const std::string& path, std::string_view content);

}  // namespace quelt::host::print
