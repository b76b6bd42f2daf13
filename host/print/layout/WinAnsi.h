#pragma once

#include <string>
#include <string_view>

namespace quelt::host::print {

/// UTF-8 in the encoding of the PDF's fonts, one byte for each character. Tabs and line ends become blanks, and '?'
/// stands for whatever the fonts cannot show.
std::string toWinAnsi(std::string_view text);

}  // namespace quelt::host::print
