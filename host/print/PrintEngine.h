#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/api/PrintDaten.h"
#include "host/api/print/ObjectFactory.h"

namespace quelt::host {

namespace print {
struct Template;
}

/// Runs the template that a module hands it, and knows nothing of any data type. It keeps the last template that it has
/// read, but nothing of a module. Used by one thread at a time, while Xerces is initialised.
class PrintEngine final : public plugin2::iface::IPrintEngine {
 public:
  PrintEngine();
  ~PrintEngine() override;

  /// Fails with `kInvalidPrintTemplate` or `kPdfNotWritable`, and logs the reason. An existing file is replaced only by
  /// a complete PDF.
  plugin2::iface::ResultCode createPdf(const plugin2::iface::PrintJob& job) override;

 private:
  const print::Template& templateOf(std::string_view text);

  print2::ObjectFactory ownClasses_;
  std::string templateText_;
  std::unique_ptr<const print::Template> template_;
};

}  // namespace quelt::host
