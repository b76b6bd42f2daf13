#pragma once

#include <set>
#include <string>
#include <string_view>

#include "runtime/data/check/CheckCommand.h"
#include "runtime/data/check/FormalErrorReporter.h"
#include "runtime/data/check/LegalCharTester.h"

namespace torvelrules_46_0 {

/// One pass of `CheckCommand::formalCheck` over the values of a block.
class FormalCheck {
 public:
  FormalCheck(CheckCommand& command, const std::set<RtInternalIdentifier>* selection, IErgebnis& ergebnis);

  /// Call once.
  void run();

  int getTolerierteFehler() const { return tolerierteFehler_; }
  int getMaxUsb() const { return maxUsb_; }

 private:
  void select(const std::set<RtInternalIdentifier>& selection);
  bool isSelected(const RtInternalIdentifier& identifier) const;

  void checkFeld(const IIdentifier& feld, const ElementInfo& element, std::string wert);
  void checkContainer(const IIdentifier& container, const ElementInfo& element, const std::string& wert);
  /// Normalises the value's line breaks on the way.
  FormalErgebnis checkWert(const IIdentifier& feld, const IFormatDefinition* format, std::string& wert);
  const FormalerFehler* findTextFehler(std::string_view wert, const IFormatDefinition* format) const;

  void recordFeld(Feldwert&& wert);
  void recordEnclosingContainers();
  void storeRecords();
  /// Of an element that names no field.
  bool isUnknown(const ElementInfo* element) const;
  void reportUnknownElements() const;

  const IMetaDataValidierung& meta_;
  FeldWerteSpeicher& speicher_;
  const IDaten& daten_;
  const DarstellungsEinstellungen& darstellung_;
  IDefdatenSteuernummer* steuernummerDefinition_;
  ValidationLogger& logger_;
  IErgebnis& ergebnis_;
  bool ohneMeldung_;
  bool trace_;
  /// Whether containers count as occurrences that hold a value.
  bool pfadDv_;
  FormalErrorReporter reporter_;
  LegalCharTester zeichenTester_;

  /// Empty for every value.
  Selektion selektion_;
  /// The accepted values, still with their delivered Usb.
  FeldwertTabelle records_;
  bool unbekannteGefunden_ = false;
  int tolerierteFehler_ = 0;
  int maxUsb_ = CheckCommand::kKeinUsbFeld;
};

}  // namespace torvelrules_46_0
