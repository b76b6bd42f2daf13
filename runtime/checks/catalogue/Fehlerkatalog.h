#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/checks/catalogue/FehlerIds.h"

namespace torvelrules_46_0 {

/// The texts of a catalogue document, with their placeholders renamed to those that the checks fill. Immutable.
class Fehlerkatalog {
 public:
  /// Reads a document in the form of FormaleFehler.json. Throws `std::runtime_error` when it is malformed, lists an id
  /// twice or lacks a runtime error.
  explicit Fehlerkatalog(std::string_view json);

  // Both throw `std::runtime_error` when there is no such entry.
  const std::string& getText(RuntimeFormalErrorEnum id) const;
  const std::string& getText(std::string_view errorKey, FeldtypFehlerId id) const;

 private:
  using TexteNachId = std::map<int, std::string>;

  void addRuntimeText(int id, std::string text);
  void addFeldtypText(const std::string& errorKey, int id, std::string text);

  TexteNachId runtimeTexte_;
  std::map<std::string, TexteNachId, std::less<>> feldtypTexte_;
};

}  // namespace torvelrules_46_0
