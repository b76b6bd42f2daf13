#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/Request.h"
#include "host/services/ControlData.h"

namespace quelt::host {

/// Holds the blocks that a module has read, so it must be destroyed before that module is unloaded.
class Request final : public iface::IRequest {
 public:
  /// Borrows the document, which must outlive the request.
  explicit Request(std::string_view document, RequestOptions options = {})
      : document_(document), controlData_(std::move(options)) {}

  /// A temporary would not.
  template <std::same_as<std::string> Temporary>
  explicit Request(const Temporary&& document, RequestOptions options = {}) = delete;

  std::string_view getTransferDocument() const override { return document_; }
  ControlData& getControlData() override { return controlData_; }

  iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
  void setNutzdaten(std::unique_ptr<iface::INutzdaten> nutzdaten) override { nutzdaten_ = std::move(nutzdaten); }

  /// The data part is what a host would sign and transmit. This one does neither, and keeps no copy.
  void setDataPart(std::string_view /*dataPart*/) override {}

 private:
  std::string_view document_;
  ControlData controlData_;
  std::unique_ptr<iface::INutzdaten> nutzdaten_;
};

}  // namespace quelt::host
