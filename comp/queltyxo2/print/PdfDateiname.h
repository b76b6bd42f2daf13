#pragma once

#include <string>
#include <string_view>

namespace quelt::yxo2::PrintUtils {

/// The file name of one block's PDF. Where the names are `numbered`, the block's ticket replaces every "%t" or else
/// goes before the extension: "out/x.pdf" becomes "out/x_T1.pdf". The ticket comes from the document, so the answer is
/// empty for one that could lead into another folder.
std::string getPdfDateiname(std::string_view requestedName, std::string_view ticket, bool numbered);

/// The text as the file functions expect it. On Linux they take UTF-8 as it is.
inline std::string utf8ToAnsi(std::string_view text) { return std::string(text); }

}  // namespace quelt::yxo2::PrintUtils
