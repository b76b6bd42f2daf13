#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/identifiers/RtInternalIdentifier.h"

namespace torvelrules_46_0 {

/// An occurrence of a field in which indexes and the form copy may be left open.
struct FeldIndexSpec {
  static constexpr int kOffen = -1;

  /// Adds the layers whose index is open.
  void getOffenePositionen(std::set<int>& positionen) const;
  /// The occurrence with its open indexes taken from `gegebeneIndizes`, as far as those reach. It lies in every form
  /// copy, unless the copy is open and `gegebenerUsb` names one.
  RtInternalIdentifier toInternalIdentifier(const std::vector<int>& gegebeneIndizes, int gegebenerUsb) const;

  /// The field's unique name.
  std::string name;
  std::vector<int> indexes;
  int usb = 1;
};

/// Reads "Name[1,-1,1]", or "Name[2][1,-1,1]" with the form copy first. Throws `std::invalid_argument` for missing or
/// empty brackets, and `boost::bad_lexical_cast` for an index that is no integer.
FeldIndexSpec parseFeldIndexSpec(std::string_view text);

}  // namespace torvelrules_46_0
