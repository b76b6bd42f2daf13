#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/xml/XmlResultSet.h"
#include "util/xml/reader/XmlPath.h"

namespace quelt::util::xml {

/// Where the parser stands: the open elements and their path. It allocates only for a name that is new on its level.
class XmlCursor {
 public:
  struct OpenElement {
    std::size_t tagStart;
    std::size_t contentStart;
    std::shared_ptr<const XmlResultSet::Namespaces> namespaces;
  };

  void enterElement(const std::string& localName, OpenElement element);
  void leaveElement();

  /// The name must live until the attribute is left.
  void enterAttribute(std::string_view localName);
  void leaveAttribute() { path_.pop_back(); }

  XmlPathView path() const { return path_; }
  const OpenElement& element() const { return elements_.back(); }

 private:
  // A count starts anew when it belongs to another parent, so that nothing needs clearing.
  struct SiblingCount {
    std::size_t parentContentStart = 0;
    int count = 0;
  };

  XmlPath path_;
  std::vector<OpenElement> elements_;
  std::deque<std::unordered_map<std::string, SiblingCount>> countsByLevel_;  // Their keys are the names in the path.
};

}  // namespace quelt::util::xml
