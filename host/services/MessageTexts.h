#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/api/Request.h"
#include "host/api/ResultCode.h"
#include "host/services/Iface.h"

namespace quelt::host {

/// A few words in lower case, such as "errors found".
std::string_view meaningOf(iface::ResultCode code);

/// This host's error numbers are the result codes.
class MessageTexts final : public iface::IMessageTexts {
 public:
  std::string getText(std::int32_t number) const override;
};

}  // namespace quelt::host
