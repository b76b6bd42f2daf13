#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comp/queltyxo2/Vocabulary.h"
#include "comp/queltyxo2/print/fixations/SenderFields.h"
#include "host/api/print/Components.h"
#include "host/api/print/Names.h"

namespace quelt::print2::businesslogic {

/// The names of the fixation variables with the texts of a form that has a document type.
struct DocumentTypeTexts {
  struct Variants {
    std::string first;
    std::string second;
  };

  Variants withoutSignature;
  Variants withSignature;
  std::string signatureLine;
};

/// The print variables that the form of any data type needs. A data type's own fixation calls `fixate` and then the
/// exports that need its field paths. `parameters` are the variables of the template's `fixierungsklasse`, and one that
/// is missing counts as empty. Keeps no state.
class BaseFixation2 : public FormatFixationExternalClass {
 public:
  /// Exports the circumstances of the print and the fields that the template lists. Throws `PrintException` when the
  /// state lacks its data-set service, print data or global variables.
  void fixate(FormatState& state, const std::vector<std::string>& exportNames, const SimplyTypedMap& parameters,
              SimplyTypedMap& exports) override;

  // The people and the office.

  void exportSenderShort(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                         const SenderBlock& block, const ShortSenderPaths& paths) const;
  /// Both answer whether the sender has a name, and so was written.
  virtual bool exportSender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                            const SenderBlock& block, const SenderPaths& paths) const;
  virtual bool exportSenderFromValues(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                      const SenderBlock& block, const SenderFieldNames& names) const;
  /// "Muster Max und Beispiel Erika", from the fields that the parameters name.
  virtual void exportTaxpayerNames(const DataSetServiceQueltDataImpl& service, const SimplyTypedMap& parameters,
                                   SimplyTypedMap& exports) const;
  /// The office's number where the host knows no name.
  void exportTaxOfficeName(const iface::IPrintDaten* printDaten, SimplyTypedMap& exports) const;

  // The declaration.

  /// "Mai 2023". Always true; throws `boost::bad_lexical_cast` for a code that is neither empty nor an integer.
  virtual bool exportPeriod(SimplyTypedMap& exports, std::string_view name, std::string_view year,
                            std::string_view code) const;
  /// False when the host cannot give the number's printed form.
  virtual bool exportTaxNumber(const iface::PrintSupport& printSupport, std::string_view taxNumber,
                               const SimplyTypedMap& parameters, SimplyTypedMap& exports, std::string_view name) const;
  /// A name that the engine may use for the PDF. Year and tax number cannot make it a path.
  void exportOutputFileName(const iface::IControlData& printContext, std::string_view year, std::string_view taxNumber,
                            SimplyTypedMap& exports) const;
  /// One variable for each field in the comma-separated parameter `listName`. Throws as `exportDataField` does.
  virtual void exportFieldVariables(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                    std::string_view listName, bool optional) const;
  /// The form's description and, unless it goes `withoutSignature`, its signature line.
  virtual void exportDocumentType(bool withoutSignature, bool firstVariant, const DocumentTypeTexts& texts,
                                  const SimplyTypedMap& parameters, SimplyTypedMap& exports) const;

  // The circumstances of the print. A signed flag or an operating mode that the globals already hold stays.

  /// Throws `PrintException` without print data.
  virtual bool isSignedDispatch(const iface::IPrintDaten* printDaten) const;
  virtual void exportSignedFlag(FormatStateVariables& globals, const iface::IPrintDaten* printDaten) const;
  virtual void exportTestCaseFlag(const iface::IControlData& printContext, SimplyTypedMap& exports) const;
  /// Throws `PrintException` without a data-set service.
  virtual void exportOperatingMode(FormatState& state, FormatStateVariables& globals) const;
  virtual void onClientMode(FormatStateVariables& /*globals*/) const {}
  virtual void onServerMode(FormatStateVariables& /*globals*/) const {}
  virtual void exportProgramVersion(const iface::IControlData& printContext, const FormatStateVariables& globals,
                                    SimplyTypedMap& exports) const;
  /// "38, 3, 8, 0" becomes "38.3.8".
  virtual std::string formatVersion(std::string_view version) const;
  /// Without a leading "check".
  virtual std::string formatPluginName(std::string_view name) const;
  virtual void exportHashCode(std::string_view hashCode, SimplyTypedMap& exports) const;
  virtual void exportTransmissionTime(const iface::IPrintDaten* printDaten, SimplyTypedMap& exports) const;
  /// In the debug print mode: each of the fields "<prefix>.1", "<prefix>.2", … as the variable that its property
  /// `prefix` names.
  virtual void exportDebugVariables(FormatState& state, SimplyTypedMap& exports, std::string_view prefix) const;
  virtual void exportPrintMode(PrintMode mode, SimplyTypedMap& exports) const;

 private:
  [[noreturn]] static void fail(const std::string& message, int line);
  /// `kUnknown` when the engine has set none.
  static PrintMode getPrintMode(const FormatStateVariables& globals);
};

}  // namespace quelt::print2::businesslogic
