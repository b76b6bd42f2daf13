#pragma once

#include <string>
#include <vector>

#include "comp/queltyxo2/Vocabulary.h"
#include "runtime/base/interfaces/IIdentifier.h"

// The text forms of an identifier. Those that show indexes throw `std::invalid_argument` when it has none.

namespace quelt::yxo2 {

/// "/A[1]/B[2]/C[3]". The last level always carries the last index; a level above it for which none is left has "*".
std::string pfadMitIndizes(const rules::IIdentifier& identifier);

/// The same, building on the last text it gave: the findings of a block come in the order of their paths, which may be
/// a thousand levels deep and mostly share all but their end.
class PfadMitIndizes {
 public:
  /// Valid until the next call.
  const std::string& of(const rules::IIdentifier& identifier);

 private:
  struct Level {
    /// Where the level's text ends, behind its index.
    std::size_t textEnd;
    /// Where the slash behind its segment stands in the path.
    std::size_t slash;
  };

  std::string pfad_;
  std::vector<int> indizes_;
  std::string text_;
  /// All but the last.
  std::vector<Level> levels_;
};

/// The field's name with its first and last index and any Usb: "C/1.3", "C/1.3@2".
std::string druckSchluessel(const rules::IIdentifier& identifier);

/// "C" for "/A/B/C".
std::string letztesPfadsegment(const rules::IIdentifier& identifier);

/// "A" for "/A/B/C"; empty for "/A".
std::string erstesPfadsegment(const rules::IIdentifier& identifier);

/// In decimal, but "0" for an occurrence that a semantic index did not find.
std::string indexText(int index);

/// In decimal; empty for none.
std::string usbText(int usb);

}  // namespace quelt::yxo2
