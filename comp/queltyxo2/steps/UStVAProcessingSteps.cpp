/*
 * Builds the tree of steps for one request. Checks of the whole request come first, then the
 * comparison of the blocks, the loop over them and finally the receiver in the control data. A
 * hard failure skips whatever follows, while mere findings let the tree run on to its end. One
 * data type, kDueTvq, gets a different receiver check and different final steps.
 */
#include "comp/queltyxo2/steps/UStVAProcessingSteps.h"

#include "comp/queltyxo2/steps/Comparisons.h"
#include "comp/queltyxo2/steps/Empfaenger.h"
#include "comp/queltyxo2/steps/Enrichments.h"
#include "comp/queltyxo2/steps/FieldChecks.h"
#include "comp/queltyxo2/steps/HeaderChecks.h"
#include "comp/queltyxo2/steps/RequestChecks.h"
#include "comp/queltyxo2/steps/YxoValidator.h"
#include "runtime/data/meta/Properties.h"
#include "util/Strings.h"

namespace quelt::ustva {
namespace {

using namespace yxo2;
using rules::IMetaDatenartVZApp;

/// The variant of the data type that goes to one fixed receiver instead of the tax office's state.
constexpr std::string_view kDueTvq = "UStVADueTVQ";

// These names are also path segments: "Dauerfristverlaengerung" with "Steuernummer" gives
// "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer".
constexpr const char* kDeclarationKinds[] = {"Umsatzsteuervoranmeldung", "Dauerfristverlaengerung",
                                             "Umsatzsteuersondervorauszahlung"};

/// Before this year, the root element's version ends in "01" and its attribute "art" names the data type.
constexpr int kFirstYearOfPlainVersion = 2021;

constexpr std::int32_t kWrongVersionId = 170;
constexpr std::int32_t kWrongKindId = 150;

YXOIdentifier declarationField(const std::string& kind, const char* name) {
  return {"/Anmeldungssteuern/Steuerfall/" + kind + '/' + name, true};
}

// Both codes count as hard failures in isResultOk, so answering either one keeps the loop over the
// blocks from starting.
std::unique_ptr<INutzdatenComparison> createComparisons() {
  auto comparisons = std::make_unique<NutzdatenComparisons>("UStVA-Sammeldaten-Vergleich");
  comparisons->add<CompareBundesland>(ResultCode::kStatesDiffer);
  comparisons->add<CompareContent>("NutzdatenHeader/@version", &YXODaten::getHeaderVersion,
                                   ResultCode::kHeaderVersionsDiffer);
  return comparisons;
}

void addRootElementChecks(NutzdatenProcessingSteps& steps, const IMetaDatenartVZApp& datenart) {
  // std::stoi throws when no digit is left, and the exception leaves the constructor before any
  // step can run.
  const int year = std::stoi(util::digitsOnly(rules::property<std::string>(datenart, IMetaDatenartVZApp::KEY_VZ)));
  const bool isOld = year < kFirstYearOfPlainVersion;
  const std::string suffix = isOld ? "01" : "";
  // The year 2020 gives the expected text "202001", the year 2021 gives "2021".
  steps.add<CheckContent>("nutzdatenVersion", &YXODaten::getNutzdatenVersion, std::to_string(year) + suffix,
                          kWrongVersionId,
                          "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy" + suffix +
                              ". Das Jahr yyyy muss der Jahresangabe im Steuerfallabschnitt entsprechen.");
  if (isOld) {
    steps.add<CheckContent>("nutzdatenArt", &YXODaten::getNutzdatenArt,
                            rules::property<std::string>(datenart, IMetaDatenartVZApp::KEY_Datenart), kWrongKindId,
                            "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt "
                            "nicht zur Datenart im Transferheader.");
  }
}

// The sequence has no name, so its begin and end are not logged for each block. Findings do not
// stop it: a block with a wrong version is still validated.
std::unique_ptr<INutzdatenProcessingStep> createBlockSteps(const rules::ITRValidator& validator, bool isDueTvq,
                                                           const DataProcessingInfo& info) {
  const IMetaDatenartVZApp& datenart = validator.getMetaDatenartVZApp();
  auto steps = std::make_unique<NutzdatenProcessingSteps>();
  steps->add<CheckNdhZusatzInfo>();
  addRootElementChecks(*steps, datenart);
  for (const char* kind : kDeclarationKinds) steps->add<CheckStNr>(declarationField(kind, "Steuernummer"));
  steps->add<CheckEingefuegtKennzeichen>(datenart);
  // The flag decides on the check for empty contexts here, whatever schema version the metadata
  // give.
  steps->add<YxoValidator>(validator, /*checksEmptyContexts=*/true);
  // Placed after the validator, which therefore sees the block before these steps have run.
  for (const char* kind : kDeclarationKinds) steps->add<AnreichernKennzahl09>(declarationField(kind, "Kz09"));
  if (isDueTvq) {
    // A mismatch is a hard failure here, not a finding, and also ends the loop over the remaining
    // blocks.
    steps->add<CheckContent>("EmpfaengerId", &YXODaten::getEmpfaengerId, Empfaenger::kFinanzamt,
                             ResultCode::kWrongReceiver);
  } else {
    steps->add<CheckEmpfaenger>(info.validReceiver());
  }
  return steps;
}

}  // namespace

UStVAProcessingSteps::UStVAProcessingSteps(const rules::ITRValidator& validator, const std::string& dataTypeName,
                                           const DataProcessingInfo& info)
    : root_(dataTypeName + "-Verarbeitung") {
  const bool isDueTvq = dataTypeName == kDueTvq;
  // No error number is passed, so too many blocks are a hard failure: kOnlyOneBlockAllowed for a
  // maximum of 1, else kTooManyBlocks.
  root_.add<CheckMaxNumSammeldaten>(info.allowMultipleData());
  root_.add<CheckNutzdatenTickets>();
  root_.add<CheckPrintWriteAccess>();
  root_.add<CheckSammeldaten>(createComparisons());
  root_.add<LoopNutzdaten>(createBlockSteps(validator, isDueTvq, info));
  if (isDueTvq) {
    // The control data belong to the request, not to a block, so they are set once. Coming after
    // the loop, this leaves the block steps the receiver as it was sent.
    root_.add<AnreichernControlData>(&iface::IControlData::setReceiverKind, std::string(Empfaenger::kLand));
    root_.add<AnreichernControlData>(&iface::IControlData::setReceiver, "OP");
  } else {
    root_.add<AnreichernEmpfaenger>();
  }
}

}  // namespace quelt::ustva
