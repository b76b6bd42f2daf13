#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/queltyxo2/services/BasePluginService.h"
#include "runtime/base/interfaces/ITRValidator.h"

namespace quelt::yxo2 {

/// Writes the values that the data type's open enumerations offer. The validator must outlive it.
class SelectListService final : public BasePluginService<iface::ISelectListService> {
 public:
  SelectListService(const rules::ITRValidator& validator, std::unique_ptr<iface::IHostContext> host)
      : BasePluginService(std::move(host)), datenart_(validator.getMetaDatenartVZApp()) {}

  /// `kNoSelectList`, with the output as it was, when there is no list to write.
  ResultCode getSelectList(const std::string& field, std::string& output) const override;

 private:
  const rules::IMetaDatenartVZApp& datenart_;
};

}  // namespace quelt::yxo2
