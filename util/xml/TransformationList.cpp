/*
 * Pairs paths with the functions that supply new content, and records for each pair where that
 * content landed. transformXml() shows the whole course for a fixed text: it registers one entry,
 * has readXmlDocument() write the copy into a string, and returns that string unless the reading
 * reported an error.
 */
#include "util/xml/TransformationList.h"

#include <algorithm>
#include <stdexcept>

#include "util/xml/XmlReader.h"

namespace quelt::util::xml {
namespace {

class StaticTransformationFunction final : public ITransformationFunction {
 public:
  explicit StaticTransformationFunction(std::string_view text) : text_(text) {}

  std::string transform(std::string_view) override { return text_; }

 private:
  std::string text_;
};

}  // namespace

std::size_t TransformationList::addTransformation(std::string_view path, ITransformationFunction& function) {
  entries_.push_back({.path = std::string(path), .function = &function});
  return entries_.size() - 1;
}

std::size_t TransformationList::addStaticTransformation(std::string_view path, std::string_view text) {
  // The entry holds a bare pointer. It stays valid when ownedFunctions_ grows, as that moves the
  // unique_ptr and not the function behind it.
  return addTransformation(path, *ownedFunctions_.emplace_back(std::make_unique<StaticTransformationFunction>(text)));
}

void TransformationList::addReplacement(std::size_t index, std::size_t offset, std::size_t length) {
  // at() throws std::out_of_range for an unknown index, whereas getReplacements() answers one with
  // an empty list.
  entries_.at(index).replacements.push_back({.offset = offset, .length = length});
}

std::vector<TransformationList::Replacement> TransformationList::getReplacements(std::size_t index) const {
  return index < entries_.size() ? entries_[index].replacements : std::vector<Replacement>();
}

std::vector<TransformationList::Replacement> TransformationList::getReplacements(std::string_view path) const {
  // An unknown path gives an index equal to the size, which the other overload answers with an
  // empty list. Of several entries with the same path, the first counts.
  return getReplacements(std::ranges::find(entries_, path, &Entry::path) - entries_.begin());
}

std::string transformXml(std::string_view document, std::string_view path, std::string_view text) {
  TransformationList transformations;
  transformations.addStaticTransformation(path, text);
  std::string output;
  const XmlResultSet result = readXmlDocument(document, XmlQuery(), {}, transformations, output);
  if (result.hasError()) {
    throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + std::string(path) +
                             "): " + result.getMessage());
  }
  return output;
}

}  // namespace quelt::util::xml
