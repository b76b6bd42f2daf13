#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "comp/queltyxo2/steps/Step.h"

// Checks that hold every entry of a block against the metadata, which must outlive them. The blocks of a request share
// most of their paths, so each path is looked up once.

namespace quelt::yxo2 {

/// The block holds no field that only the tax administration may insert.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
 public:
  explicit CheckEingefuegtKennzeichen(const rules::IMetaDatenartVZApp& datenart) : datenart_(datenart) {}

  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;

 private:
  enum class Kind { kUnknown, kOrdinary, kInserted };

  Kind classify(const std::string& pfad);

  const rules::IMetaDatenartVZApp& datenart_;
  std::unordered_map<std::string, Kind> kindByPfad_;
};

/// Finds the groups that a block holds with nothing below them.
class EmptyContextCheck {
 public:
  explicit EmptyContextCheck(const rules::IMetaDatenartVZApp& datenart) : datenart_(datenart) {}

  /// Adds an error for each and answers their number; none, after logging why, when the metadata fail.
  std::optional<int> report(const YXODaten& block, Bearbeitungsergebnis& ergebnis);

 private:
  bool isContainer(const std::string& pfad);

  const rules::IMetaDatenartVZApp& datenart_;
  std::unordered_map<std::string, bool> isContainerByPfad_;
};

}  // namespace quelt::yxo2
