#pragma once

#include <memory>
#include <string>

#include "comp/queltyxo2/data/YXODaten.h"

namespace quelt::yxo2 {

/// A read-only view of a block that also answers for element groups. Block and metadata must outlive it.
class YXODatenWrapper : public IYXODaten {
 public:
  YXODatenWrapper(const YXODaten& block, const rules::IMetaDatenartVZApp& datenart)
      : block_(block), datenart_(datenart) {}

  /// "x" for any group of the data type, whether or not the block holds anything below it.
  std::string getWert(const rules::IIdentifier& identifier) const override;
  /// Throws `std::runtime_error`.
  void setWert(const rules::IIdentifier& identifier, const std::string& wert) override;

  std::string getPfadText(const rules::IIdentifier& identifier) const override { return getQuellPfadText(identifier); }
  std::string getQuellPfadText(const rules::IIdentifier& identifier) const { return block_.getPfadText(identifier); }
  std::unique_ptr<rules::IDatenIterator> createIterator() const override { return block_.createIterator(); }
  const std::string& getNutzdatenTicket() const override { return block_.getNutzdatenTicket(); }
  std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const override {
    return block_.getPrivateKennnummer(identifier);
  }

  /// For the header's texts and the rest of what the block offers.
  const YXODaten& getBlock() const { return block_; }

 private:
  const YXODaten& block_;
  const rules::IMetaDatenartVZApp& datenart_;
};

}  // namespace quelt::yxo2
