#pragma once

#include <string>

#include "runtime/base/interfaces/IApplikationsBed.h"
#include "runtime/eval/run/ErgebnisWrapper.h"

namespace torvelrules_46_0 {

class IMetaDataValidierung;
struct ValidierungsModus;

/// Leaves a validation run in the debug log as one line of XML: the call, the mode, the names (not the values) of the
/// fields, and the findings. Create it before the run; it writes when it goes out of scope, so that a run that throws
/// is recorded too. All arguments are borrowed until then.
class TestfallSchreiber {
 public:
  /// `identifiers` are the changed fields of a partial validation; `checkAll` says that the run is a full one.
  TestfallSchreiber(const IDaten& daten, const ErgebnisWrapper& ergebnis, const IdentifierSet& identifiers,
                    const ApplikationsBedingungen& applikationsBedingungen, const ValidierungsModus& modus,
                    ILogger& logger, const IMetaDataValidierung& metaDaten, bool checkAll);
  ~TestfallSchreiber() { write(); }

  TestfallSchreiber(const TestfallSchreiber&) = delete;
  TestfallSchreiber& operator=(const TestfallSchreiber&) = delete;

 private:
  void write() const noexcept;
  std::string header() const;
  std::string testfall() const;
  std::string darstellungsInfo() const;

  const IDaten& daten_;
  const ErgebnisWrapper& ergebnis_;
  const IdentifierSet& identifiers_;
  const ApplikationsBedingungen& applikationsBedingungen_;
  const ValidierungsModus& modus_;
  ILogger& logger_;
  const IMetaDataValidierung& metaDaten_;
  bool checkAll_;
};

}  // namespace torvelrules_46_0
