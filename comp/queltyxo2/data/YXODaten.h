#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/queltyxo2/data/IYXODaten.h"
#include "comp/queltyxo2/data/IdentifierPool.h"
#include "comp/queltyxo2/data/YXODatenIterator.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "util/PackedTexts.h"

namespace quelt::yxo2 {

/// One user-data block: the texts of its header and the values of its fields. An identifier without indexes is refused
/// with `std::invalid_argument`.
class YXODaten : public IYXODaten {
 public:
  /// One of the getters of the header's texts but the ticket.
  using HeaderAccessor = std::string_view (YXODaten::*)() const;

  /// `basePath` is where the user data lie in the transfer document.
  explicit YXODaten(std::string_view basePath = "") { texts_.set(kBasePath, basePath); }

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

  // The header, as it stands in the document. Texts but the ticket are valid until the next change of one of them.

  const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
  std::string_view getHeaderVersion() const { return texts_[kHeaderVersion]; }
  std::string_view getNutzdatenVersion() const { return texts_[kNutzdatenVersion]; }
  std::string_view getNutzdatenArt() const { return texts_[kNutzdatenArt]; }
  std::string_view getEmpfaengerId() const { return texts_[kEmpfaengerId]; }
  std::string_view getEmpfaenger() const { return texts_[kEmpfaenger]; }
  std::string_view getProduktName() const { return texts_[kProduktName]; }
  std::string_view getProduktVersion() const { return texts_[kProduktVersion]; }
  std::string_view getDatenLieferant() const { return texts_[kDatenLieferant]; }
  std::string_view getAnhaengeVersion() const { return texts_[kAnhaengeVersion]; }
  const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }

  void setNutzdatenTicket(std::string_view text) { nutzdatenTicket_ = text; }
  void setHeaderVersion(std::string_view text) { texts_.set(kHeaderVersion, text); }
  void setNutzdatenVersion(std::string_view text) { texts_.set(kNutzdatenVersion, text); }
  void setNutzdatenArt(std::string_view text) { texts_.set(kNutzdatenArt, text); }
  void setEmpfaengerId(std::string_view text) { texts_.set(kEmpfaengerId, text); }
  void setEmpfaenger(std::string_view text) { texts_.set(kEmpfaenger, text); }
  void setProduktName(std::string_view text) { texts_.set(kProduktName, text); }
  void setProduktVersion(std::string_view text) { texts_.set(kProduktVersion, text); }
  void setDatenLieferant(std::string_view text) { texts_.set(kDatenLieferant, text); }
  void setAnhaengeVersion(std::string_view text) { texts_.set(kAnhaengeVersion, text); }
  void addZusatzInfo(std::string text) { zusatzInfos_.push_back(std::move(text)); }
  /// Replaces all texts at once, without the room to spare that adding them one by one leaves.
  void setZusatzInfos(std::vector<std::string> texts) { zusatzInfos_ = std::move(texts); }

  /// Gives back the room that is kept for adding more, until more are added: the blocks of a document are kept for
  /// the whole request.
  void shrinkToFit();

  /// Logs the fields' identifiers, but no values.
  virtual void dump() const;

  /// The Zusatz/Info texts and the attachments' version do not count.
  bool operator==(const YXODaten& other) const;

 private:
  /// The texts but the ticket, which the host's interface needs as a string of its own. Equality counts those before
  /// the attachments' version.
  enum Text : std::size_t {
    kBasePath,
    kHeaderVersion,
    kNutzdatenVersion,
    kNutzdatenArt,
    kEmpfaengerId,
    kEmpfaenger,
    kProduktName,
    kProduktVersion,
    kDatenLieferant,
    kAnhaengeVersion,
    kTextCount
  };

  YXOIdentifier keyFor(const rules::IIdentifier& identifier);
  bool isUnread(const rules::IIdentifier& identifier) const;

  std::string nutzdatenTicket_;
  /// A block of a few bytes has mostly short or empty texts.
  util::PackedTexts<kTextCount> texts_;
  std::vector<std::string> zusatzInfos_;
  FeldMap felder_;
  UnreadOccurrences unread_;
  std::shared_ptr<IdentifierPool> identifierPool_;
  const rules::IMetaDataValidierung* meta_ = nullptr;
};

}  // namespace quelt::yxo2
