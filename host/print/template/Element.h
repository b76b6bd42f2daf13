#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::host::print {

/// An element of a template's XML. Whatever is wrong with one is a `PrintFailure` that names its line.
struct Element {
  std::string name;
  std::uint64_t line = 0;
  std::map<std::string, std::string, std::less<>> attributes;
  /// Its own text, trimmed, with each run of white space as one blank.
  std::string text;
  std::vector<Element> children;

  /// Null when absent.
  const std::string* findAttribute(std::string_view attribute) const;
  const std::string& requiredAttribute(std::string_view attribute) const;
  /// Empty when absent.
  std::string optionalAttribute(std::string_view attribute) const;

  /// The first child of that name; null when there is none.
  const Element* findChild(std::string_view child) const;
  const Element& requiredChild(std::string_view child) const;

  [[noreturn]] void refuse(const std::string& reason) const;
  [[noreturn]] void refuseAsMisplaced() const { refuse("is not allowed here"); }
};

/// The root element. Xerces must be initialised.
Element parseElements(std::string_view document);

}  // namespace quelt::host::print
