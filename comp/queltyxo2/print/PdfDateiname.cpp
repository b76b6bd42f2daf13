/*
 * Puts a ticket into a requested file name: the ticket is first tested for what has a meaning in a
 * path, then replaces the placeholder or joins the stem. Names that are not numbered pass through
 * unchanged, without a look at the ticket.
 */
#include "comp/queltyxo2/print/PdfDateiname.h"

#include "util/Path.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace quelt::yxo2::PrintUtils {
namespace {

constexpr std::string_view kTicketPlaceholder = "%t";

bool hasControlCharacter(std::string_view text) {
  for (; !text.empty(); text.remove_prefix(1)) {
    if (const auto code = util::firstCodePoint(text); code && util::isControl(*code)) return true;
  }
  return false;
}

bool isFitForFileName(std::string_view ticket) {
  // Dots matter only as the whole ticket: ".." is refused, "a..b" is accepted.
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
  // An empty ticket still adds the underscore: "out/x.pdf" becomes "out/x_.pdf".
  return (requested.parentPath() / (requested.stem() + '_' + ticket + requested.extension())).string();
}

}  // namespace quelt::yxo2::PrintUtils
