#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/TransformationList.h"
#include "util/xml/reader/XmlMatch.h"
#include "util/xml/reader/XmlPath.h"

namespace quelt::util::xml {

/// Copies a document to an output as its elements go by, and applies a TransformationList on the way.
class XmlTransformer {
 public:
  /// All three must outlive the transformer, and the list must get no new entries meanwhile.
  XmlTransformer(std::string_view document, TransformationList& transformations, std::string& output);

  void enter(XmlPathView element);
  void leave(XmlPathView element, const XmlMatch& match);

  /// Copies the rest of the document.
  void finish() { output_ += rest_; }

 private:
  void copyUpTo(const char* position);

  std::string_view rest_;
  TransformationList& transformations_;
  std::string& output_;
  std::vector<XmlPath> paths_;
  std::vector<std::size_t> activeEntries_;  // Those that match the element being replaced,
  std::size_t activeDepth_ = 0;             // which lies this deep.
};

}  // namespace quelt::util::xml
