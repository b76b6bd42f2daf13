/*
 * Adapts the host's tax-number service to the interfaces of the rule runtime.
 * DefdatenSteuernummerImpl passes each question on to the service and wraps layouts and
 * check-digit procedures in the two small classes before it. Some of the runtime's methods return
 * references, so those answers are stored in members of the adapter until the next question of the
 * same kind.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/TaxNumbers.h"
#include "runtime/base/interfaces/IDefdatenSteuernummer.h"

namespace quelt::yxo2 {

class FormatierungImpl final : public rules::IFormatierung {
 public:
  // The default argument lets the adapter hold an empty layout before the first question.
  explicit FormatierungImpl(iface::TaxNumberLayout layout = {}) : layout_(std::move(layout)) {}

  int getInt1() const override { return layout_.districtDigits; }
  int getInt2() const override { return layout_.officeDigits; }
  int getInt3() const override { return layout_.reservedDigits; }
  int getInt4() const override { return layout_.thirdGroupDigits; }
  // The reference points into this object's own layout and is valid only while the object lives
  // and is not assigned to.
  const std::string& getText1() const override { return layout_.texts[0]; }
  const std::string& getText2() const override { return layout_.texts[1]; }
  const std::string& getText3() const override { return layout_.texts[2]; }
  const std::string& getText4() const override { return layout_.texts[3]; }

 private:
  iface::TaxNumberLayout layout_;
};

// Owns its copy of the procedure, so the name and both lists stay available without the service.
class PruefziffernverfahrenDefinitionImpl final : public rules::IPruefziffernverfahrenDefinition {
 public:
  explicit PruefziffernverfahrenDefinitionImpl(iface::CheckDigitProcedure procedure = {})
      : procedure_(std::move(procedure)) {}

  const std::string& getName() const override { return procedure_.name; }
  const std::vector<int>& getListeA() const override { return procedure_.factors; }
  const std::vector<int>& getListeB() const override { return procedure_.summands; }

 private:
  iface::CheckDigitProcedure procedure_;
};

/// The host's tax-number service as the rule runtime sees it. Keeps the last answer of each kind.
class DefdatenSteuernummerImpl final : public rules::IDefdatenSteuernummer {
 public:
  /// The service must outlive the adapter.
  explicit DefdatenSteuernummerImpl(const iface::ITaxNumberService& service) : service_(service) {}

  const rules::IFormatierung& getFormatierung(int prefix) override {
    // The assignment yields the member itself, so the caller gets a reference to it. After a call
    // for prefix 1 and another for prefix 2, the first reference shows the layout for 2; a caller
    // that needs both has to copy. As each call writes a member, one adapter must not serve two
    // threads at once.
    return formatierung_ = FormatierungImpl(service_.getLayout(prefix));
  }

  const rules::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int prefix, int finanzamt,
                                                                          int bezirk) override {
    return verfahren_ = PruefziffernverfahrenDefinitionImpl(service_.getCheckDigitProcedure(prefix, finanzamt, bezirk));
  }

  const Negativmuster& getListe(int prefix) override { return negativmuster_ = service_.getExcludedPatterns(prefix); }

  // This and the three methods below return by value and store nothing, so they leave earlier
  // answers untouched.
  std::string writeSteuernummer(int prefix) override { return service_.getState(prefix); }
  bool isFinanzamtsnummerGueltig(int finanzamt) override { return service_.isValidTaxOffice(finanzamt); }
  bool isKuerzelGueltig(const std::string& kuerzel) override { return service_.isValidStateCode(kuerzel); }
  bool isFinanzamtBekannt(int finanzamt) override { return service_.isKnownValuationOffice(finanzamt); }

 private:
  const iface::ITaxNumberService& service_;
  FormatierungImpl formatierung_;
  PruefziffernverfahrenDefinitionImpl verfahren_;
  Negativmuster negativmuster_;
};

}  // namespace quelt::yxo2
