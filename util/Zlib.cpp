#include "util/Zlib.h"

#include <utility>

#include <zlib.h>

namespace quelt::util {

Inflated inflate(std::string_view compressed, std::size_t maxSize) {
  std::string text(maxSize, '\0');
  uLongf size = text.size();
  const int status = uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                                reinterpret_cast<const Bytef*>(compressed.data()), compressed.size());
  if (status != Z_OK) return {.error = status};
  text.resize(size);
  return {.text = std::move(text)};
}

}  // namespace quelt::util
