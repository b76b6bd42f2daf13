/*
 * Copies the document piece by piece and puts the results of transformation functions in place of
 * the content of matching elements. What is not copied yet stays in rest_, which only moves
 * forward, so elements must come in document order, and finish must follow the last of them. While
 * one element is being replaced, those inside it are ignored.
 */
#include "util/xml/reader/XmlTransformer.h"

#include <algorithm>

namespace quelt::util::xml {
namespace {

constexpr std::string_view kEmptyTagEnd = "/>";

// Relies on white space or a slash behind the name, which an empty-element tag has.
std::string_view qualifiedName(std::string_view tag) { return tag.substr(1, tag.find_first_of(" \t\r\n/") - 1); }

}  // namespace

XmlTransformer::XmlTransformer(std::string_view document, TransformationList& transformations, std::string& output)
    : rest_(document), transformations_(transformations), output_(output) {
  for (const TransformationList::Entry& entry : transformations.getEntries()) {
    paths_.push_back(parseXmlPath(entry.path));
  }
  output.reserve(output.size() + document.size());
}

void XmlTransformer::enter(XmlPathView element) {
  if (!activeEntries_.empty()) return;
  for (std::size_t entry = 0; entry < paths_.size(); ++entry) {
    if (matches(paths_[entry], element)) activeEntries_.push_back(entry);
  }
  activeDepth_ = element.size();
}

void XmlTransformer::leave(XmlPathView element, const XmlMatch& match) {
  if (activeEntries_.empty() || element.size() != activeDepth_) return;

  std::vector<std::string> replacements;
  for (const std::size_t entry : activeEntries_) {
    // The first matching entry gets the content. The others get an empty one, and their results
    // are appended.
    const std::string_view content = replacements.empty() ? match.value : std::string_view();
    replacements.push_back(transformations_.getEntries()[entry].function->transform(content));
  }

  copyUpTo(match.value.data());
  rest_.remove_prefix(match.value.size());
  const bool expands = match.element.ends_with(kEmptyTagEnd) && !std::ranges::all_of(replacements, &std::string::empty);
  // An empty-element tag has no room for content, so it becomes a start tag here and gets its end
  // tag below.
  if (expands) output_.replace(output_.size() - kEmptyTagEnd.size(), kEmptyTagEnd.size(), ">");
  for (std::size_t i = 0; i < replacements.size(); ++i) {
    // Offsets count from the start of output_: replacements ab and c, put at 10, are reported at
    // 10 and 12.
    transformations_.addReplacement(activeEntries_[i], output_.size(), replacements[i].size());
    output_ += replacements[i];
  }
  if (expands) output_.append("</").append(qualifiedName(match.element)).append(">");
  activeEntries_.clear();
}

void XmlTransformer::copyUpTo(const char* position) {
  const std::size_t length = position - rest_.data();
  output_ += rest_.substr(0, length);
  rest_.remove_prefix(length);
}

}  // namespace quelt::util::xml
