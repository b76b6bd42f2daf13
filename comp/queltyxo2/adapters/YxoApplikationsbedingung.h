#pragma once

#include "comp/queltyxo2/data/YXODaten.h"
#include "runtime/base/interfaces/IApplikationsBed.h"
#include "runtime/base/interfaces/IErgebnis.h"

namespace quelt::yxo2 {

struct ProcessingContext;

/// The base of applicability conditions that need to know more than the rule runtime tells them.
class YxoApplikationsbedingung : public rules::IApplikationsBed {
 public:
  /// The validation under way. All null before the first; not to be used once it has ended.
  struct Run {
    const iface::IControlData* controlData = nullptr;
    const YXODaten* block = nullptr;
    const ProcessingContext* context = nullptr;
    rules::IErgebnis* ergebnis = nullptr;
  };

  void setRun(const Run& run) { run_ = run; }

 protected:
  const Run& getRun() const { return run_; }

 private:
  Run run_;
};

}  // namespace quelt::yxo2
