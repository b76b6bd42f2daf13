/*
 * Cuts slash-separated paths by searching for slashes, without copying the text.
 */
#include "runtime/base/text/Paths.h"

#include <algorithm>
#include <cstddef>

namespace torvelrules_46_0 {

int countSlashes(std::string_view path) { return static_cast<int>(std::ranges::count(path, '/')); }

int pathDepth(std::string_view path) { return countSlashes(path) - 1; }

std::string_view pathPrefix(std::string_view path, int depth) {
  std::size_t end = 0;
  // The search starts behind the previous slash, so the leading one never ends an element: for
  // "/A/B/C" and depth 1, `end` goes 0, 2, 4.
  for (int element = 0; element <= depth && end != std::string_view::npos; ++element) end = path.find('/', end + 1);
  return path.substr(0, end);
}

std::string_view firstPathElement(std::string_view path) { return path.empty() ? path : pathPrefix(path, 0).substr(1); }

}  // namespace torvelrules_46_0
