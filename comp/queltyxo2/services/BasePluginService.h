#pragma once

#include <memory>
#include <utility>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Services.h"

namespace quelt::yxo2 {

/// What all services share: each owns the context that the host has created it with.
template <class Service>
class BasePluginService : public Service {
 public:
  explicit BasePluginService(std::unique_ptr<iface::IHostContext> host) : host_(std::move(host)) {}

  iface::IHostContext& getHost() const final { return *host_; }

 private:
  std::unique_ptr<iface::IHostContext> host_;
};

}  // namespace quelt::yxo2
