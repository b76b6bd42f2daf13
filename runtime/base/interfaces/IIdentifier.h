#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace torvelrules_46_0 {

/// Names one occurrence of a field in a block's user data.
class IIdentifier {
 public:
  virtual ~IIdentifier() = default;

  /// The element path, such as "/Anmeldungssteuern/Erstellungsdatum".
  virtual const std::string& getPfad() const = 0;
  /// One occurrence index for each path element, outermost first, counted from 1.
  virtual const std::vector<int>& getIndizes() const = 0;
  /// The number of the form copy (Usb), or `kKeinUsb`.
  virtual int getUsb() const = 0;
  virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

/// Borrowed identifiers.
using IdentifierSet = std::set<const IIdentifier*>;

}  // namespace torvelrules_46_0
