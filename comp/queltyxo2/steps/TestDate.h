#pragma once

#include <optional>
#include <string>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Host.h"
#include "runtime/base/ValidierungsModus.h"

namespace quelt::yxo2 {

/// The host's setting of what the rules take as now, read and parsed once.
class TestDate {
 public:
  explicit TestDate(iface::IHostContext& host);

  /// Gives the mode the date, if one is set. A date in a real case and one that cannot be read are hard failures.
  ResultCode applyTo(rules::ValidierungsModus& modus, bool isTestCase);

 private:
  bool unknownToHost_ = false;
  std::string text_;
  std::optional<rules::Zeitpunkt> date_;
};

}  // namespace quelt::yxo2
