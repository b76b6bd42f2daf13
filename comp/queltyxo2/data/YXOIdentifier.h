#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/PrintDaten.h"
#include "runtime/base/identifiers/Indexes.h"
#include "runtime/base/interfaces/IIdentifier.h"

namespace torvelrules_46_0 {
class IMetaDatenartVZApp;
}

namespace quelt::yxo2 {

/// One occurrence of one field, as the rule runtime and the print engine both see it. It has at least one index:
/// whatever would make one without throws `std::invalid_argument`. Copies share their path and indexes.
class YXOIdentifier final : public rules::IIdentifier, public iface::IPrintIdentifier {
 public:
  /// The empty path with the indexes [1, 1].
  YXOIdentifier() : YXOIdentifier("", false) {}
  YXOIdentifier(std::string pfad, std::vector<int> indizes, int usb = rules::kKeinUsb);
  /// Shares the path with the others that are given it.
  YXOIdentifier(std::shared_ptr<const std::string> pfad, std::vector<int> indizes, int usb);
  /// The first occurrence: an index 1 for each level of the path, or else two of them.
  YXOIdentifier(const std::string& pfad, std::same_as<bool> auto levelsFromPath)
      : YXOIdentifier(pfad, firstOccurrence(pfad, levelsFromPath)) {}
  explicit YXOIdentifier(const rules::IIdentifier& other);
  /// Null gives the default identifier.
  explicit YXOIdentifier(const rules::IIdentifier* other);

  YXOIdentifier& operator=(const rules::IIdentifier& other) { return *this = YXOIdentifier(other); }

  /// The first occurrence of the field with this name. Throws as `getMetaFeldWert` does.
  static YXOIdentifier fuerFeldname(std::string_view feldname, const rules::IMetaDatenartVZApp& datenart);

  const std::string& getPfad() const override { return *parts_->pfad; }
  const std::vector<int>& getIndizes() const override { return parts_->indizes; }
  int getUsb() const override { return parts_->usb; }
  std::unique_ptr<rules::IIdentifier> clone() const override { return std::make_unique<YXOIdentifier>(*this); }
  /// The same but for the last index, sharing the path.
  YXOIdentifier withLastIndex(int index) const;
  const std::string& getIndexLieferung() const override;

  friend bool operator==(const YXOIdentifier& left, const YXOIdentifier& right) { return equal(left, right); }
  friend bool operator==(const YXOIdentifier& left, const rules::IIdentifier& right) { return equal(left, right); }

  /// By path, Usb and indexes. With `std::less<>`, a map finds any identifier without copying it.
  friend bool operator<(const YXOIdentifier& left, const YXOIdentifier& right) { return less(left, right); }
  friend bool operator<(const YXOIdentifier& left, const rules::IIdentifier& right) { return less(left, right); }
  friend bool operator<(const rules::IIdentifier& left, const YXOIdentifier& right) { return less(left, right); }

 private:
  struct Parts {
    std::shared_ptr<const std::string> pfad;
    std::vector<int> indizes;
    int usb;
  };

  static std::vector<int> firstOccurrence(std::string_view pfad, bool levelsFromPath);

  /// Identifiers that share their path need not compare it.
  static int comparePfad(const auto& left, const auto& right) {
    return &left.getPfad() == &right.getPfad() ? 0 : left.getPfad().compare(right.getPfad());
  }

  static bool equal(const auto& left, const auto& right) {
    return comparePfad(left, right) == 0 && left.getUsb() == right.getUsb() && left.getIndizes() == right.getIndizes();
  }

  static bool less(const auto& left, const auto& right) {
    if (const int order = comparePfad(left, right); order != 0) return order < 0;
    if (left.getUsb() != right.getUsb()) return left.getUsb() < right.getUsb();
    return left.getIndizes() < right.getIndizes();
  }

  std::shared_ptr<const Parts> parts_;
};

/// The identifier's indexes. Throws `std::invalid_argument` when it has none.
const std::vector<int>& requireIndizes(const rules::IIdentifier& identifier);

/// The "PfadName" of the field with this path or name. Throws `std::runtime_error` when the data type has none.
std::string getMetaFeldWert(std::string_view pfad, const rules::IMetaDatenartVZApp& datenart);

}  // namespace quelt::yxo2
