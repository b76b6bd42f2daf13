#pragma once

#include "runtime/data/meta/IMetaRegel.h"
#include "runtime/data/meta/MetaDaten.h"
#include "runtime/data/meta/MetaEntity.h"

namespace torvelrules_46_0 {

class MetaDatenartVZApp;

/// A rule of the model, which owns it.
class MetaRegel final : public IMetaRegel {
 public:
  /// The model must already hold its fields. Throws `std::invalid_argument` when a semantic index names none of them.
  MetaRegel(const MetaDatenartVZApp& app, const MetaRegelDaten& daten, Annotationen annotationen);
  MetaRegel(const MetaRegel&) = delete;
  MetaRegel& operator=(const MetaRegel&) = delete;

  const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override;
  const boost::any& getWert(std::string_view key) const override { return entity_.getWert(key); }
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override {
    return entity_.getWertParams(key, parameter);
  }

  const std::string& getPfadName() const;
  /// The occurrences that the rule reads, in the order of its record.
  const std::set<const RtInternalIdentifier*>& getReferenzen() const { return referenzen_; }

 private:
  MetaEntity entity_;
  /// One array, so that the order of their addresses is that of the record.
  std::vector<RtInternalIdentifier> identifiers_;
  std::set<const RtInternalIdentifier*> referenzen_;
};

}  // namespace torvelrules_46_0
