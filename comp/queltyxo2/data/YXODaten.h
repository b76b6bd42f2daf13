#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/queltyxo2/data/IYXODaten.h"
#include "comp/queltyxo2/data/IdentifierPool.h"
#include "comp/queltyxo2/data/IdentifierTexts.h"
#include "comp/queltyxo2/data/YXODatenIterator.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"

namespace quelt::yxo2 {

/// One user-data block: the texts of its header and the values of its fields. An identifier without indexes is refused
/// with `std::invalid_argument`.
class YXODaten : public IYXODaten {
 public:
  /// One of the getters of the header's texts.
  using HeaderAccessor = const std::string& (YXODaten::*)() const;

  /// `basePath` is where the user data lie in the transfer document.
  explicit YXODaten(std::string basePath = "") : basePath_(std::move(basePath)) {}

  // Fields.

  std::string getWert(const rules::IIdentifier& identifier) const override;
  /// Tells an absent field from an empty one.
  bool hasWert(const rules::IIdentifier& identifier) const;
  /// Replaces an existing value.
  void setWert(const rules::IIdentifier& identifier, const std::string& wert) override;
  /// Keeps an existing value, and then answers false.
  bool insertWert(const rules::IIdentifier& identifier, const std::string& wert);
  /// The base path, followed by the field's path with its indexes.
  std::string getPfadText(const rules::IIdentifier& identifier) const override;
  /// Whether any field lies below a top-level element of this name.
  bool enthaeltWurzel(std::string_view name) const;

  /// The fields that are stored from now on take their identifiers from the pool.
  void setIdentifierPool(std::shared_ptr<IdentifierPool> pool) { identifierPool_ = std::move(pool); }
  /// From now on an occurrence whose value no rule reads is kept without it: one of a path that the data type lacks,
  /// or of a field or group beyond the rows of its groups, which the formal check reports without reading. A document
  /// may hold millions of them. Index fields are kept, since findings name their rows. `meta` must outlive the block.
  void keepOnlyWhatRulesRead(const rules::IMetaDataValidierung& meta) { meta_ = &meta; }

  /// The occurrences that are kept with their values.
  const FeldMap& getFelder() const { return felder_; }
  void setFelder(FeldMap felder) { felder_ = std::move(felder); }
  /// The occurrences that are kept without their values.
  const UnreadOccurrences& getUnread() const { return unread_; }
  /// Every occurrence, also those kept without their values, which read as empty.
  std::unique_ptr<rules::IDatenIterator> createIterator() const override;
  /// The occurrences that are kept with their values, whose identifiers live as long as the block.
  std::unique_ptr<iface::IPrintDatenIterator> createPrintIterator() const;

  // The header, as it stands in the document.

  const std::string& getNutzdatenTicket() const override { return header_.nutzdatenTicket; }
  const std::string& getHeaderVersion() const { return header_.headerVersion; }
  const std::string& getNutzdatenVersion() const { return header_.nutzdatenVersion; }
  const std::string& getNutzdatenArt() const { return header_.nutzdatenArt; }
  const std::string& getEmpfaengerId() const { return header_.empfaengerId; }
  const std::string& getEmpfaenger() const { return header_.empfaenger; }
  const std::string& getProduktName() const { return header_.produktName; }
  const std::string& getProduktVersion() const { return header_.produktVersion; }
  const std::string& getDatenLieferant() const { return header_.datenLieferant; }
  const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }
  const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }

  void setNutzdatenTicket(std::string text) { header_.nutzdatenTicket = std::move(text); }
  void setHeaderVersion(std::string text) { header_.headerVersion = std::move(text); }
  void setNutzdatenVersion(std::string text) { header_.nutzdatenVersion = std::move(text); }
  void setNutzdatenArt(std::string text) { header_.nutzdatenArt = std::move(text); }
  void setEmpfaengerId(std::string text) { header_.empfaengerId = std::move(text); }
  void setEmpfaenger(std::string text) { header_.empfaenger = std::move(text); }
  void setProduktName(std::string text) { header_.produktName = std::move(text); }
  void setProduktVersion(std::string text) { header_.produktVersion = std::move(text); }
  void setDatenLieferant(std::string text) { header_.datenLieferant = std::move(text); }
  void setAnhaengeVersion(std::string text) { anhaengeVersion_ = std::move(text); }
  void addZusatzInfo(std::string text) { zusatzInfos_.push_back(std::move(text)); }
  /// Replaces all texts at once, without the room to spare that adding them one by one leaves.
  void setZusatzInfos(std::vector<std::string> texts) { zusatzInfos_ = std::move(texts); }

  /// Logs the fields' identifiers, but no values.
  virtual void dump() const;

  /// The Zusatz/Info texts and the attachments' version do not count.
  bool operator==(const YXODaten& other) const;

 private:
  struct Header {
    std::string nutzdatenTicket;
    std::string headerVersion;
    std::string nutzdatenVersion;
    std::string nutzdatenArt;
    std::string empfaengerId;
    std::string empfaenger;
    std::string produktName;
    std::string produktVersion;
    std::string datenLieferant;

    bool operator==(const Header&) const = default;
  };

  YXOIdentifier keyFor(const rules::IIdentifier& identifier);
  bool isUnread(const rules::IIdentifier& identifier) const;

  std::string basePath_;
  /// Findings ask for the texts of paths in their order.
  mutable PfadMitIndizes pfadTexte_;
  Header header_;
  std::vector<std::string> zusatzInfos_;
  std::string anhaengeVersion_;
  FeldMap felder_;
  UnreadOccurrences unread_;
  std::shared_ptr<IdentifierPool> identifierPool_;
  const rules::IMetaDataValidierung* meta_ = nullptr;
};

}  // namespace quelt::yxo2
