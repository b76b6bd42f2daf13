#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "comp/queltyxo2/steps/Step.h"

// Checks that hold every entry of a block against the metadata, which must outlive them. The blocks of a request share
// most of their paths, so each path of an occurrence that is kept with its value is looked up once.

namespace quelt::yxo2 {

/// What the metadata answered for each path of an occurrence kept with its value, and for the last path of one kept
/// without: as many of those as the block has elements may have a path of their own, but a walk meets the occurrences
/// of a path one after another.
template <class Answer>
class AnswersByPfad {
 public:
  Answer get(const std::string& pfad, bool hasValue, auto&& lookUp) {
    if (!hasValue) {
      if (!last_ || last_->first != pfad) last_.emplace(pfad, lookUp());
      return last_->second;
    }
    auto known = byPfad_.find(pfad);
    if (known == byPfad_.end()) known = byPfad_.emplace(pfad, lookUp()).first;
    return known->second;
  }

 private:
  std::unordered_map<std::string, Answer> byPfad_;
  std::optional<std::pair<std::string, Answer>> last_;
};

/// The block holds no field that only the tax administration may insert.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
 public:
  explicit CheckEingefuegtKennzeichen(const rules::IMetaDatenartVZApp& datenart) : datenart_(datenart) {}

  ResultCode run(const iface::IControlData& controlData, YXODaten& block, const ProcessingContext& context,
                 Bearbeitungsergebnis& ergebnis) override;

 private:
  enum class Kind { kUnknown, kOrdinary, kInserted };

  Kind classify(const std::string& pfad, bool hasValue);

  const rules::IMetaDatenartVZApp& datenart_;
  AnswersByPfad<Kind> kinds_;
};

/// Finds the groups that a block holds with nothing below them.
class EmptyContextCheck {
 public:
  explicit EmptyContextCheck(const rules::IMetaDatenartVZApp& datenart) : datenart_(datenart) {}

  /// Adds an error for each and answers their number; none, after logging why, when the metadata fail.
  std::optional<int> report(const YXODaten& block, Bearbeitungsergebnis& ergebnis);

 private:
  bool isContainer(const std::string& pfad, bool hasValue);

  const rules::IMetaDatenartVZApp& datenart_;
  AnswersByPfad<bool> containers_;
};

}  // namespace quelt::yxo2
