#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/api/Host.h"
#include "host/api/PrintDaten.h"
#include "host/api/Request.h"
#include "host/api/ResultCode.h"
#include "host/api/TaxNumbers.h"

// The four services of a module. They run on the caller's thread and borrow their arguments for the call. Failures that
// a module foresees are result codes, with the reason in the log; any other exception reaches the host.

namespace quelt::plugin2::iface {

/// A service owns the context that it was created with. It must be destroyed before its module is unloaded.
class QUELT_API IService {
 public:
  virtual ~IService() = default;

  virtual IHostContext& getHost() const = 0;
};

/// Reads, checks and prints. Keeps nothing between calls, so several threads may use it, each with its own request.
class QUELT_API ITorvelDataProcessingService : public IService {
 public:
  /// Reads the request's transfer document and gives the request its blocks.
  virtual ResultCode readNutzdaten(IRequest& request) const = 0;

  /// Checks and enriches the blocks that were read. `resultDocument` comes in empty or with earlier findings, and is
  /// replaced unless the code is a hard failure. `message` receives a step's remark, if any.
  virtual ResultCode process(IRequest& request, const ITaxNumberService& taxNumbers, const IMessageTexts& messageTexts,
                             std::string& resultDocument, std::string& message) const = 0;

  /// Has the engine create one PDF for each block.
  virtual ResultCode print(IRequest& request, const PrintSupport& printSupport, IPrintEngine& engine) const = 0;

  /// Reserved for other kinds of data; here both answer `kUnsupportedOperation`.
  virtual ResultCode unsupportedOperationA() const = 0;
  virtual ResultCode unsupportedOperationB() const = 0;
};

/// How the data type may be processed, as named properties.
class QUELT_API IProcessingInfoService : public IService {
 public:
  virtual std::optional<std::string> getProperty(const std::string& name) const = 0;
  /// A name that is present keeps its value.
  virtual void setProperty(const std::string& name, const std::string& value) = 0;
};

/// A file that a module carries as a zlib stream. The bytes live while the module is loaded.
struct CompressedFile {
  std::string_view bytes;
  std::uint32_t inflatedSize = 0;
};

/// The data type's XML schemas. The main schema names the others.
class QUELT_API ISchemaResolverService : public IService {
 public:
  virtual std::optional<std::string> getMainSchemaName() const = 0;
  virtual std::optional<std::string> getSecondSchemaName() const = 0;
  virtual std::optional<CompressedFile> resolveSchema(const std::string& fileName) const = 0;
  virtual std::string getDescription() const = 0;
  /// Reserved.
  virtual std::string getEmptyText() const = 0;
};

/// The values that open enumerations offer.
class QUELT_API ISelectListService : public IService {
 public:
  /// Appends the document with one field's list to `output`, or with all lists for an empty `field`.
  virtual ResultCode getSelectList(const std::string& field, std::string& output) const = 0;
};

}  // namespace quelt::plugin2::iface
