#pragma once

#include <string_view>

// Element paths such as "/A/B/C". A `std::string_view` result points into the argument.

namespace torvelrules_46_0 {

int countSlashes(std::string_view path);

/// The number of elements above the last: 2 for "/A/B/C".
int pathDepth(std::string_view path);

/// The path down to the element at `depth` ("/A/B" for "/A/B/C" and 1), or the whole path when it is shorter.
std::string_view pathPrefix(std::string_view path, int depth);

/// The text from the second character up to the next slash: "A" for "/A/B/C".
std::string_view firstPathElement(std::string_view path);

/// The text after the last slash, or all of a text that has none: "C" for "/A/B/C".
constexpr std::string_view lastPathElement(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace torvelrules_46_0
