/*
 * Parses the text form of references: a name, `@` and the form copies, further `@` parts for the
 * layers, then an optional `->` path and `#` template. A template that is not quoted is itself a
 * reference, so the two parse functions call each other through the builder.
 */
#include "runtime/eval/references/ReferenceText.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/base/text/Strings.h"
#include "runtime/eval/references/FeldReferenzBuilder.h"

namespace torvelrules_46_0 {
namespace {

/// Ends `text` before the first `marker` and answers what followed it.
std::optional<std::string_view> cutOff(std::string_view& text, std::string_view marker) {
  const std::size_t position = text.find(marker);
  if (position == std::string_view::npos) return std::nullopt;
  const std::string_view tail = text.substr(position + marker.size());
  text = text.substr(0, position);
  return tail;
}

LayerSpec parseRange(std::string_view text) {
  if (text == "e") return {kIndexAusZustand, kIndexAusZustand};
  // Reserved values are matched as whole text before the search for a dash, so a sign in one
  // cannot be taken for a range.
  for (const int reserved : {kKeinUsb, kSemantischerIndex, kSemantischeEbene}) {
    if (text == std::to_string(reserved)) return {reserved, reserved};
  }
  const std::size_t lastDash = text.rfind('-');
  const int from = parseInt(text.substr(0, text.find('-')));
  // "1-3" gives 1 to 3. Without a dash, "2" gives 2 to 2.
  return {from, lastDash == std::string_view::npos ? from : parseInt(text.substr(lastDash + 1))};
}

}  // namespace

FeldReferenz feldReferenzAusText(std::string_view text) {
  FeldReferenzBuilder builder;
  // The template is cut off first, because it may contain `->` and `@` of its own. In "a@1#b@1->c"
  // the path belongs to b.
  if (const auto vorlage = cutOff(text, "#")) builder.setTemplate(*vorlage);
  if (const auto pfad = cutOff(text, "->")) builder.setPath(*pfad);

  const std::vector<std::string> pieces = split(trim(text, " "), '@');
  if (pieces.size() < 2) throw std::runtime_error("Die Feldreferenz '" + std::string(text) + "' enthaelt kein '@'.");

  const LayerSpec usb = parseRange(pieces[1]);
  builder.setName(pieces[0]).setFirstIndexRange(usb.first, usb.second);
  for (const std::string& piece : std::span(pieces).subspan(2)) {
    const auto [from, to] = parseRange(piece);
    builder.addIndexRange(from, to);
  }
  return builder.build();
}

SemanticIndexTemplate templateAusText(std::string_view text) {
  if (text.empty() || text.starts_with('"')) {
    return SemanticIndexTemplate(SemanticIndexSpec(std::string(stripFirstAndLast(text))));
  }
  return SemanticIndexTemplate(feldReferenzAusText(text));
}

}  // namespace torvelrules_46_0
