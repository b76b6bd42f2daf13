/*
 * Builds field identifiers on immutable shared parts, so a copy costs one pointer and a change
 * means a new identifier. The constructors lead to the one that takes a shared path, where the
 * check for at least one index sits. A lookup by field name first gets the path from the metadata
 * and then takes its first occurrence.
 */
#include "comp/queltyxo2/data/YXOIdentifier.h"

#include <stdexcept>
#include <utility>

#include "runtime/base/text/Paths.h"
#include "runtime/data/meta/Properties.h"

namespace quelt::yxo2 {

YXOIdentifier::YXOIdentifier(std::string pfad, std::vector<int> indizes, int usb)
    : YXOIdentifier(std::make_shared<const std::string>(std::move(pfad)), std::move(indizes), usb) {}

YXOIdentifier::YXOIdentifier(std::shared_ptr<const std::string> pfad, std::vector<int> indizes, int usb)
    : parts_(std::make_shared<Parts>(Parts{std::move(pfad), std::move(indizes), usb})) {
  // Must run after `parts_` is set, because it reads the indexes back through `getIndizes`.
  requireIndizes(*this);
}

YXOIdentifier::YXOIdentifier(const rules::IIdentifier& other)
    : YXOIdentifier(other.getPfad(), other.getIndizes(), other.getUsb()) {}

YXOIdentifier::YXOIdentifier(const rules::IIdentifier* other)
    : YXOIdentifier(other != nullptr ? YXOIdentifier(*other) : YXOIdentifier()) {}

YXOIdentifier YXOIdentifier::fuerFeldname(std::string_view feldname, const rules::IMetaDatenartVZApp& datenart) {
  const std::string pfad = getMetaFeldWert(feldname, datenart);
  return {pfad, firstOccurrence(pfad, true)};
}

YXOIdentifier YXOIdentifier::withLastIndex(int index) const {
  std::vector<int> indizes = parts_->indizes;
  // `back()` is valid because the constructor refuses an empty list. [2, 1] with index 3 becomes
  // [2, 3].
  indizes.back() = index;
  return {parts_->pfad, std::move(indizes), parts_->usb};
}

const std::string& YXOIdentifier::getIndexLieferung() const {
  static const std::string kDefault = "DEFAULT";
  return kDefault;
}

std::vector<int> YXOIdentifier::firstOccurrence(std::string_view pfad, bool levelsFromPath) {
  // With levels from the path, "/A/B/C" gives [1, 1, 1]; otherwise each path gives [1, 1]. A path
  // without a slash gives no index in the first case, and the constructor then throws.
  return std::vector<int>(levelsFromPath ? rules::countSlashes(pfad) : 2, 1);
}

const std::vector<int>& requireIndizes(const rules::IIdentifier& identifier) {
  const std::vector<int>& indizes = identifier.getIndizes();
  if (indizes.empty()) throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
  return indizes;
}

std::string getMetaFeldWert(std::string_view pfad, const rules::IMetaDatenartVZApp& datenart) {
  const std::string subject = "Meta-Informationen zum Feld \"" + std::string(pfad) + '"';
  try {
    const rules::IMetaFeld* feld = rules::findFeld(datenart, pfad);
    if (feld == nullptr) throw std::runtime_error(subject + " koennen nicht geladen werden");
    return rules::property<std::string>(*feld, rules::IMetaFeld::KEY_PfadName);
  } catch (const boost::bad_any_cast& error) {
    throw std::runtime_error(subject + " liegen nicht im richtigen Format vor: " + error.what());
  } catch (const std::runtime_error& error) {
    // The exception for a missing field, thrown above, lands here too, so its message is nested in
    // this one.
    throw std::runtime_error("Es liegen keine entsprechenden " + subject + " vor: " + error.what());
  }
}

}  // namespace quelt::yxo2
