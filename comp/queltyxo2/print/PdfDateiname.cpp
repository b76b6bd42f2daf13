#include "comp/queltyxo2/print/PdfDateiname.h"

#include "util/Path.h"
#include "util/Strings.h"

namespace quelt::yxo2::PrintUtils {
namespace {

constexpr std::string_view kTicketPlaceholder = "%t";

bool hasControlCharacter(std::string_view text) {
  unsigned char previous = 0;
  for (const unsigned char byte : text) {
    const bool isC1 = previous == 0xC2 && byte >= 0x80 && byte <= 0x9F;
    if (byte < ' ' || byte == 0x7F || isC1) return true;
    previous = byte;
  }
  return false;
}

bool isFitForFileName(std::string_view ticket) {
  return ticket != "." && ticket != ".." && ticket.find_first_of("/\\") == std::string_view::npos &&
         !hasControlCharacter(ticket);
}

}  // namespace

std::string getPdfDateiname(std::string_view requestedName, std::string_view ticket, bool numbered) {
  if (!numbered) return std::string(requestedName);
  if (!isFitForFileName(ticket)) return "";

  const util::Path requested(requestedName);
  if (util::contains(requestedName, kTicketPlaceholder)) {
    const util::Path name = util::replaceAll(requestedName, kTicketPlaceholder, ticket);
    // An empty ticket would turn "%t/x.pdf" into a file of the root folder.
    return name.isRootedPath() == requested.isRootedPath() ? name.string() : "";
  }
  return (requested.parentPath() / (requested.stem() + '_' + ticket + requested.extension())).string();
}

}  // namespace quelt::yxo2::PrintUtils
