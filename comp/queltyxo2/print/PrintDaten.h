#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comp/queltyxo2/data/YXODaten.h"
#include "host/api/PrintDaten.h"
#include "runtime/base/DarstellungsInformation.h"

namespace torvelrules_46_0 {
class IMetaFeld;
}

namespace quelt::yxo2 {

/// One block as the print engine sees it, for the time of one PDF's creation. All but the file name is borrowed.
class PrintDaten final : public iface::IPrintDaten {
 public:
  /// Renumbers the block for good, and throws as `renumberForPrint` does. Without a `datenart` the block stays as it
  /// is, and no field is known.
  PrintDaten(YXODaten& block, int blockIndex, int blockCount, const rules::IMetaDatenartVZApp* datenart,
             const iface::IControlData& printContext, std::string pdfDateiname,
             const iface::PrintSupport& printSupport);

  /// Both are empty for an identifier that is not the module's.
  std::string getWert(const iface::IPrintIdentifier& identifier) const override;
  std::string getPfadText(const iface::IPrintIdentifier& identifier) const override;
  /// The path by which the data type is asked about the identifier's field.
  static const std::string& getPfad(const iface::IPrintIdentifier& identifier) { return identifier.getPfad(); }
  bool hasFeld(const std::string& pfad) const override;
  std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override;
  std::unique_ptr<iface::IPrintDatenIterator> createIteratorAt(const std::string& pfad) const override;

  std::string getKennzahl(const iface::IPrintIdentifier& identifier) const override;
  std::string getSachbereich(const iface::IPrintIdentifier& identifier) const override;
  void setSbKzIgnoriert(bool ignoriert) override { sbKzIgnoriert_ = ignoriert; }
  std::string getFeldtyp(const iface::IPrintIdentifier& identifier) const override;
  std::string getFormat(const iface::IPrintIdentifier& identifier) const override;
  std::string getSonderdruck(const iface::IPrintIdentifier& identifier) const override;
  int getNachkommastellen(const iface::IPrintIdentifier& identifier) const override;
  bool isErsteSeiteFeld(const iface::IPrintIdentifier& identifier) const override;
  std::string getEnumerationText(const std::string& pfad, const std::string& wert) const override;

  bool isPfadDV() const override;
  std::optional<std::string> getPfadName(const std::string& name) const override;
  bool alwaysFalse() const override { return false; }

  const iface::IControlData& getPrintContext() const override { return printContext_; }
  const iface::PrintSupport& getPrintSupport() const override { return printSupport_; }
  const iface::INutzdatenblock& getNutzdatenblock() const override { return block_; }
  int getBlockIndex() const override { return blockIndex_; }
  int getBlockCount() const override { return blockCount_; }
  std::string getPdfDateiname() const override { return pdfDateiname_; }

 private:
  /// Null for a field that the data type does not know, with a warning unless the field is an internal one.
  const rules::IMetaFeld* findMetaFeld(const std::string& pfad) const;
  std::string getMetaText(const iface::IPrintIdentifier& identifier, std::string_view key) const;
  /// The value of the index field on which the occurrence's Sachbereich and Kennzahl depend; empty for none.
  std::string getSbKzIndexWert(const rules::IMetaFeld& feld, const std::vector<int>& indizes) const;
  FeldMap::const_iterator findFirstOccurrence(const std::string& pfad) const;

  const YXODaten& block_;
  int blockIndex_;
  int blockCount_;
  const rules::IMetaDatenartVZApp* datenart_;
  const iface::IControlData& printContext_;
  const iface::PrintSupport& printSupport_;
  std::string pdfDateiname_;
  bool sbKzIgnoriert_ = false;
  rules::DarstellungsInformation darstellung_;
};

}  // namespace quelt::yxo2
