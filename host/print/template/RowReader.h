#pragma once

#include <string_view>

#include "host/print/template/Element.h"
#include "host/print/template/Template.h"

// Reads the visible elements of a template. Each function throws `PrintFailure`.

namespace quelt::host::print {

Row readText(const Element& text);
Row readDivider(const Element& divider);
Row readTableRow(const Element& row);

/// The space before or after a row; 0 for the empty text.
float parseSpace(std::string_view text);

}  // namespace quelt::host::print
