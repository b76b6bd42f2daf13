#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/Export.h"

namespace quelt::plugin2::iface {

/// One user-data block, as a module has read it.
class QUELT_API INutzdatenblock {
 public:
  virtual ~INutzdatenblock() = default;

  virtual const std::string& getNutzdatenTicket() const = 0;
};

/// The blocks of one transfer document. Made by a module, so to be destroyed before that is unloaded.
class QUELT_API INutzdaten {
 public:
  virtual ~INutzdaten() = default;

  /// Writes the blocks' field names, not their values, to the host's log.
  virtual void dump() const = 0;
};

/// What the host wants done with a request. Processing fills in the receiver.
class QUELT_API IControlData {
 public:
  virtual ~IControlData() = default;

  /// "UStVA" or "UStVADueTVQ".
  virtual std::string getDataTypeName() const = 0;
  /// The software maker's number, which the declaration repeats in Kz09.
  virtual std::string getMakerId() const = 0;
  virtual bool isTestCase() const = 0;

  // Checking.

  virtual bool reportsErrors() const = 0;
  virtual bool reportsHints() const = 0;
  virtual bool isPartialValidation() const = 0;
  virtual void setReceiverKind(const std::string& kind) = 0;
  virtual void setReceiver(const std::string& receiver) = 0;

  // Transmission. With either of the first two, `Erfolg` carries the Telenummern and Ordnungsbegriffe.

  virtual bool isSendRequested() const = 0;
  virtual bool isReceiptRequested() const = 0;
  virtual bool isSigned() const = 0;
  virtual std::string getDispatchKind() const = 0;
  /// The Testmerker; empty, "0" or "000000000" for a real case.
  virtual std::string getTestIndicator() const = 0;
  /// yyyyMMddHHmmss; empty unless the data were transmitted.
  virtual std::string getTransmissionTime() const = 0;
  /// Of the transmitted data; may be empty.
  virtual std::string getHashCode() const = 0;

  // Printing.

  virtual bool isPrintRequested() const = 0;
  /// With several blocks, each one's ticket replaces "%t" or goes before the extension.
  virtual std::string getPdfFileName() const = 0;
  virtual bool isPreview() const = 0;
  virtual bool isFirstPagePrint() const = 0;
  virtual std::string getFooterText() const = 0;
};

/// One transfer document on its way through read, process and print. Used by one thread at a time.
class QUELT_API IRequest {
 public:
  virtual ~IRequest() = default;

  /// UTF-8, valid while the request lives.
  virtual std::string_view getTransferDocument() const = 0;
  virtual IControlData& getControlData() = 0;

  /// Null until the document has been read.
  virtual INutzdaten* getNutzdaten() = 0;
  virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;
  /// The content of `DatenTeil` as it stands in the document, valid during the call.
  virtual void setDataPart(std::string_view dataPart) = 0;
};

/// The texts of the host's error numbers.
class QUELT_API IMessageTexts {
 public:
  virtual ~IMessageTexts() = default;

  virtual std::string getText(std::int32_t number) const = 0;
};

}  // namespace quelt::plugin2::iface
