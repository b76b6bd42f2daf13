#include "host/print/template/Expansion.h"

namespace quelt::host::print {

std::string expandVariables(std::string_view text, const print2::SimplyTypedMap& variables) {
  constexpr std::string_view kOpening = "${";
  std::string expanded;
  while (true) {
    const std::size_t opening = text.find(kOpening);
    const std::size_t closing = text.find('}', opening);
    if (closing == std::string_view::npos) return expanded.append(text);

    const std::size_t name = opening + kOpening.size();
    expanded += text.substr(0, opening);
    expanded += variables.getStringVariable(text.substr(name, closing - name)).value_or("");
    text.remove_prefix(closing + 1);
  }
}

}  // namespace quelt::host::print
