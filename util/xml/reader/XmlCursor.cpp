/*
 * Keeps the path and the stack of open elements in step, and numbers each element among its
 * siblings of the same name, from 1.
 */
#include "util/xml/reader/XmlCursor.h"

#include <utility>

namespace quelt::util::xml {

void XmlCursor::enterElement(const std::string& localName, OpenElement element) {
  const std::size_t level = elements_.size();
  if (level == countsByLevel_.size()) countsByLevel_.emplace_back();
  auto& [name, siblings] = *countsByLevel_[level].try_emplace(localName).first;

  // The start of the parent's content tells parents apart: under a new parent the count begins
  // again, while b, c, b under one parent gives the second b index 2.
  const std::size_t parent = elements_.empty() ? 0 : elements_.back().contentStart;
  if (siblings.parentContentStart != parent) siblings = {.parentContentStart = parent};
  path_.push_back({.name = name, .index = ++siblings.count});
  elements_.push_back(std::move(element));
}

void XmlCursor::leaveElement() {
  path_.pop_back();
  elements_.pop_back();
}

void XmlCursor::enterAttribute(std::string_view localName) {
  path_.push_back({.name = localName, .kind = XmlPathStep::Kind::kAttribute});
}

}  // namespace quelt::util::xml
