#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::util::xml {

class ITransformationFunction {
 public:
  virtual ~ITransformationFunction() = default;

  /// The markup that takes the place of an element's content.
  virtual std::string transform(std::string_view content) = 0;
};

/// Says which elements get a new content while readXmlDocument() copies a document, and learns where it landed.
///
/// Of matching elements that lie within each other, only the outermost is transformed. When several entries match one
/// element, their replacements follow each other, and only the first entry's function sees the content.
class TransformationList {
 public:
  /// A place in the output.
  struct Replacement {
    std::size_t offset;
    std::size_t length;

    bool operator==(const Replacement&) const = default;
  };

  struct Entry {
    std::string path;  ///< As in an XmlQuery, from the document's root.
    ITransformationFunction* function;
    std::vector<Replacement> replacements;
  };

  /// These answer the index of the new entry. The caller keeps its function alive.
  std::size_t addTransformation(std::string_view path, ITransformationFunction& function);
  std::size_t addStaticTransformation(std::string_view path, std::string_view text);

  const std::vector<Entry>& getEntries() const { return entries_; }
  void addReplacement(std::size_t index, std::size_t offset, std::size_t length);

  /// Empty when there is no such entry.
  std::vector<Replacement> getReplacements(std::size_t index) const;
  std::vector<Replacement> getReplacements(std::string_view path) const;

 private:
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

/// The document with `text` as the content of each element that matches the path.
/// Throws std::runtime_error when the document cannot be read.
std::string transformXml(std::string_view document, std::string_view path, std::string_view text);

}  // namespace quelt::util::xml
