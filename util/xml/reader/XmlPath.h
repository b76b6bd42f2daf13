#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::util::xml {

struct XmlPathStep {
  enum class Kind { kElement = 0, kAttribute = 1, kDescendant = 2 };
  static constexpr int kAnyIndex = -1;

  std::string_view name;  ///< Borrowed from whatever the path was made of.
  int index = kAnyIndex;  ///< Among the siblings of the same name, from 1.
  Kind kind = Kind::kElement;
};

/// The way to one node of a document or, with open indexes and descendant steps, a pattern for many.
using XmlPath = std::vector<XmlPathStep>;
using XmlPathView = std::span<const XmlPathStep>;

/// Reads the path of an XmlQuery. The text must outlive the result. Throws boost::bad_lexical_cast for a bad index.
XmlPath parseXmlPath(std::string_view text);

/// "/name[1]", "/@name" or "//" for each step. Parsed again, the text selects the same nodes.
std::string toPathText(XmlPathView path);

inline constexpr std::size_t kAnyDepth = std::numeric_limits<std::size_t>::max();

/// How deep the nodes that the pattern selects may lie; kAnyDepth with a descendant step.
std::size_t reachOf(XmlPathView pattern);

/// Whether the pattern selects exactly this node.
bool matches(XmlPathView pattern, XmlPathView node);

}  // namespace quelt::util::xml
