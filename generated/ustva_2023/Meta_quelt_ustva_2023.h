#pragma once

#include <string>
#include <string_view>

#include "runtime/data/meta/MetaDatenartVZApp.h"

namespace quelt_ustva_2023 {

class Tables;

/// The metadata of UStVA 2023: the runtime's model of its tables, with TXML reader and writer, local mandatory fields
/// and permitted characters.
class Meta_quelt_ustva_2023 final : public torvelrules_46_0::IMetaDatenartVZApp {
 public:
  explicit Meta_quelt_ustva_2023(const Tables& tables);

  const torvelrules_46_0::SchluesselMenge& getSchluessel() const override { return model_.getSchluessel(); }
  const std::string& getName() const override { return model_.getName(); }
  const boost::any& getWert(std::string_view key) const override { return model_.getWert(key); }
  boost::any getWertParams(std::string_view key, const torvelrules_46_0::MetaParameter& parameter) const override {
    return model_.getWertParams(key, parameter);
  }
  bool isGeneratedModel() const override { return true; }

  const torvelrules_46_0::IMetaDataValidierung& getMetaDataValidierung() const {
    return model_.getMetaDataValidierung();
  }

 private:
  torvelrules_46_0::MetaDatenartVZApp model_;
};

/// The process's one metadata object, built on first use. After a failure, the next call tries again.
const Meta_quelt_ustva_2023& getMeta();

/// A fact from the descriptor, without building the metadata. Throws `std::runtime_error` for a key it does not know.
boost::any getMetaInfo(std::string_view key);

}  // namespace quelt_ustva_2023
