/*
 * Turns path text into steps and back, and decides whether a pattern of such steps selects a node.
 * An empty piece between slashes becomes a descendant step, which stands for any number of
 * elements, none included. Matching goes back to the latest such step alone, so it needs no
 * recursion.
 */
#include "util/xml/reader/XmlPath.h"

#include <algorithm>
#include <optional>

#include "util/Conversions.h"

namespace quelt::util::xml {
namespace {

using Kind = XmlPathStep::Kind;

XmlPathStep parseStep(std::string_view piece) {
  if (piece.empty()) return {.kind = Kind::kDescendant};
  if (piece.starts_with('@')) return {.name = piece.substr(1), .kind = Kind::kAttribute};
  const std::size_t open = piece.find('[');
  // Without a '[' this search starts at npos and finds nothing, so plain names take the next
  // return too.
  const std::size_t close = piece.find(']', open);
  if (close == std::string_view::npos) return {.name = piece};
  return {.name = piece.substr(0, open), .index = parseInt(piece.substr(open + 1, close - open - 1))};
}

bool isDescendant(const XmlPathStep& step) { return step.kind == Kind::kDescendant; }

bool stepMatches(const XmlPathStep& pattern, const XmlPathStep& node) {
  return pattern.kind == node.kind && pattern.name == node.name &&
         (pattern.index == XmlPathStep::kAnyIndex || pattern.index == node.index);
}

}  // namespace

XmlPath parseXmlPath(std::string_view text) {
  XmlPath path;
  if (text.starts_with('/')) text.remove_prefix(1);
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find('/'));
    path.push_back(parseStep(piece));
    // The last piece has no slash behind it, and remove_prefix must not go past the end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return path;
}

std::string toPathText(XmlPathView path) {
  std::string text;
  for (const XmlPathStep& step : path) {
    text += '/';
    if (step.kind == Kind::kAttribute) text += '@';
    // The steps of //a give ///a, which is read as two descendant steps and selects the same
    // nodes.
    if (step.kind == Kind::kDescendant) text += '/';
    text += step.name;
    if (step.index != XmlPathStep::kAnyIndex) text.append("[").append(toString(step.index)).append("]");
  }
  return text;
}

std::size_t reachOf(XmlPathView pattern) {
  return std::ranges::any_of(pattern, isDescendant) ? kAnyDepth : pattern.size();
}

bool matches(XmlPathView pattern, XmlPathView node) {
  // As in matching a wildcard: after a mismatch, the latest descendant step swallows one more element.
  struct Retry {
    std::size_t step;
    std::size_t level;
  };
  std::optional<Retry> retry;

  std::size_t step = 0;
  for (std::size_t level = 0; level < node.size();) {
    if (step < pattern.size() && isDescendant(pattern[step])) {
      retry = Retry{++step, level};
    } else if (step < pattern.size() && stepMatches(pattern[step], node[level])) {
      ++step;
      ++level;
    } else if (retry && node[retry->level].kind == Kind::kElement) {
      // For //a/b and the node /a/a/b, b fails on the second a. The descendant step then takes the
      // first a, and a/b fits the rest.
      step = retry->step;
      level = ++retry->level;
    } else {
      return false;
    }
  }
  // Descendant steps left over may stand for no element at all.
  return std::ranges::all_of(pattern.subspan(step), isDescendant);
}

}  // namespace quelt::util::xml
