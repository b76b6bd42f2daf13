#pragma once

#include <string>
#include <utility>

#include "host/api/Request.h"
#include "host/services/Iface.h"

namespace quelt::host {

/// The answers of `iface::IControlData`. The defaults ask for the full check of a real case that is not transmitted.
struct RequestOptions {
  std::string dataTypeName = "UStVA";
  std::string makerId;
  bool testCase = false;

  bool reportErrors = true;
  bool reportHints = true;
  bool partialValidation = false;

  bool sendRequested = false;
  bool receiptRequested = false;
  bool isSigned = false;
  std::string dispatchKind;
  std::string testIndicator;
  std::string transmissionTime;
  std::string hashCode;

  bool printRequested = false;
  std::string pdfFileName;
  bool preview = true;
  bool firstPagePrint = false;
  std::string footerText;
};

/// Where a document is to go, as processing has determined it.
struct Receiver {
  std::string kind;
  std::string name;

  bool operator==(const Receiver&) const = default;
};

struct ControlData final : iface::IControlData {
  explicit ControlData(RequestOptions options = {}) : options(std::move(options)) {}

  std::string getDataTypeName() const override { return options.dataTypeName; }
  std::string getMakerId() const override { return options.makerId; }
  bool isTestCase() const override { return options.testCase; }

  bool reportsErrors() const override { return options.reportErrors; }
  bool reportsHints() const override { return options.reportHints; }
  bool isPartialValidation() const override { return options.partialValidation; }
  void setReceiverKind(const std::string& kind) override { receiver.kind = kind; }
  void setReceiver(const std::string& name) override { receiver.name = name; }

  bool isSendRequested() const override { return options.sendRequested; }
  bool isReceiptRequested() const override { return options.receiptRequested; }
  bool isSigned() const override { return options.isSigned; }
  std::string getDispatchKind() const override { return options.dispatchKind; }
  std::string getTestIndicator() const override { return options.testIndicator; }
  std::string getTransmissionTime() const override { return options.transmissionTime; }
  std::string getHashCode() const override { return options.hashCode; }

  bool isPrintRequested() const override { return options.printRequested; }
  std::string getPdfFileName() const override { return options.pdfFileName; }
  bool isPreview() const override { return options.preview; }
  bool isFirstPagePrint() const override { return options.firstPagePrint; }
  std::string getFooterText() const override { return options.footerText; }

  RequestOptions options;
  Receiver receiver;
};

}  // namespace quelt::host
