/*
 * Gives the print engine the fields of one block together with what the metadata says about them.
 * Construction renumbers the block first, so later lookups meet the new indexes. Texts come from
 * the block; types, formats and codes come from the metadata by path, with neutral answers when
 * there is no data type or no such field. Whether an occurrence has one index per path level or a
 * fixed pair depends on the data type, and this steers the search for first occurrences.
 */
#include "comp/queltyxo2/print/PrintDaten.h"

#include <stdexcept>
#include <utility>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/print/Renumbering.h"
#include "runtime/base/Exceptions.h"
#include "runtime/base/text/Paths.h"
#include "runtime/data/meta/Properties.h"

namespace quelt::yxo2 {

using iface::IPrintIdentifier;
using rules::IMetaFeld;

PrintDaten::PrintDaten(YXODaten& block, int blockIndex, int blockCount, const rules::IMetaDatenartVZApp* datenart,
                       const iface::IControlData& printContext, std::string pdfDateiname,
                       const iface::PrintSupport& printSupport)
    : block_(block),
      blockIndex_(blockIndex),
      blockCount_(blockCount),
      datenart_(datenart),
      printContext_(printContext),
      printSupport_(printSupport),
      pdfDateiname_(std::move(pdfDateiname)) {
  darstellung_.setWert(rules::DarstellungsInformation::kKonvertiereEnumerationen, rules::DarstellungsInformation::kJa);
  // The block belongs to the caller and is not copied, so the new numbering outlasts this object.
  // Without a data type the numbering stays as it is.
  if (datenart != nullptr) renumberForPrint(block, *datenart);
}

std::string PrintDaten::getWert(const IPrintIdentifier& identifier) const {
  // The block is asked with a rule runtime identifier, which the engine's interface alone does not
  // offer. An identifier of another class therefore gives an empty text.
  const auto* own = dynamic_cast<const YXOIdentifier*>(&identifier);
  return own != nullptr ? block_.getWert(*own) : "";
}

std::string PrintDaten::getPfadText(const IPrintIdentifier& identifier) const {
  const auto* own = dynamic_cast<const YXOIdentifier*>(&identifier);
  return own != nullptr ? block_.getPfadText(*own) : "";
}

FeldMap::const_iterator PrintDaten::findFirstOccurrence(const std::string& pfad) const {
  const bool levelsFromPath = isPfadDV();
  // Such a path would give an identifier without indexes, whose constructor throws. Here it simply
  // counts as not found.
  if (levelsFromPath && rules::countSlashes(pfad) == 0) return block_.getFelder().end();
  // With levels from the path, "/A/B/C" is looked up as [1, 1, 1], otherwise as [1, 1]. A field
  // whose occurrences start at a higher index is not found.
  return block_.getFelder().find(YXOIdentifier(pfad, levelsFromPath));
}

bool PrintDaten::hasFeld(const std::string& pfad) const {
  return findFirstOccurrence(pfad) != block_.getFelder().end();
}

std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::createIterator() const { return block_.createPrintIterator(); }

std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::createIteratorAt(const std::string& pfad) const {
  const auto position = findFirstOccurrence(pfad);
  if (position == block_.getFelder().end()) return nullptr;
  // The walk goes on to the end of the map, past the last occurrence of this field, so a caller
  // who wants just one field must watch the path. Occurrences kept without text are left out.
  return std::make_unique<YXODatenIterator>(position, block_.getFelder().end());
}

const IMetaFeld* PrintDaten::findMetaFeld(const std::string& pfad) const {
  const IMetaFeld* feld = datenart_ != nullptr ? rules::findFeld(*datenart_, pfad) : nullptr;
  // No data type describes the fields that are marked as internal by an underscore.
  const bool internal = pfad.size() > 1 && pfad[1] == '_';
  if (feld == nullptr && !internal) logWarning("Meta-Informationen zum Feld ", pfad, " nicht gefunden");
  return feld;
}

std::string PrintDaten::getSbKzIndexWert(const IMetaFeld& feld, const std::vector<int>& indizes) const {
  const auto* indexFeld = rules::propertyOr<const IMetaFeld*>(feld, IMetaFeld::KEY_IndexFieldRequired4SbKzQuery);
  if (indexFeld == nullptr) return {};
  const auto& pfad = rules::property<std::string>(*indexFeld, IMetaFeld::KEY_PfadName);
  // The last level is the field itself. For "/A/B/C" there are three slashes and so two container
  // levels: of the indexes [4, 2, 5] the first two are kept and a 1 is added, which reads the
  // index field at [4, 2, 1], in the same row.
  const int containerLevels = rules::countSlashes(pfad) - 1;
  // A path without a slash gives -1. With more levels than indexes, the copy below would run past
  // the end of the vector.
  if (containerLevels < 0 || containerLevels > std::ssize(indizes)) return {};
  std::vector<int> sameRow(indizes.begin(), indizes.begin() + containerLevels);
  sameRow.push_back(1);
  return block_.getWert(YXOIdentifier(pfad, std::move(sameRow)));
}

std::string PrintDaten::getKennzahl(const IPrintIdentifier& identifier) const {
  // When `sbKzIgnoriert_` is set, the metadata is not searched at all, so no warning about a
  // missing field is logged either.
  const IMetaFeld* feld = sbKzIgnoriert_ ? nullptr : findMetaFeld(getPfad(identifier));
  if (feld == nullptr) return {};
  return feld->getKz(identifier.getIndizes(), getSbKzIndexWert(*feld, identifier.getIndizes()));
}

std::string PrintDaten::getSachbereich(const IPrintIdentifier& identifier) const {
  const IMetaFeld* feld = sbKzIgnoriert_ ? nullptr : findMetaFeld(getPfad(identifier));
  if (feld == nullptr) return {};
  return feld->getSb(identifier.getIndizes(), getSbKzIndexWert(*feld, identifier.getIndizes()));
}

std::string PrintDaten::getMetaText(const IPrintIdentifier& identifier, std::string_view key) const {
  const IMetaFeld* feld = findMetaFeld(getPfad(identifier));
  return feld != nullptr ? rules::propertyOr<std::string>(*feld, key) : "";
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& identifier) const {
  return getMetaText(identifier, IMetaFeld::KEY_Feldtyp);
}

std::string PrintDaten::getFormat(const IPrintIdentifier& identifier) const {
  return getMetaText(identifier, IMetaFeld::KEY_Format);
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier& identifier) const {
  return getMetaText(identifier, IMetaFeld::KEY_Sonderdruck);
}

int PrintDaten::getNachkommastellen(const IPrintIdentifier& identifier) const {
  const IMetaFeld* feld = findMetaFeld(getPfad(identifier));
  // The two fallbacks differ: -1 for a known field that states no number of decimals, 0 for a
  // field that the metadata does not know.
  return feld != nullptr ? rules::propertyOr<int>(*feld, IMetaFeld::KEY_Nachkommastellen, -1) : 0;
}

bool PrintDaten::isErsteSeiteFeld(const IPrintIdentifier& identifier) const {
  const IMetaFeld* feld = findMetaFeld(getPfad(identifier));
  return feld != nullptr && rules::propertyOr<bool>(*feld, IMetaFeld::KEY_ErsteSeiteFeld);
}

// Falls back to the value itself when the field is unknown, is no enumeration, or does not define
// the key, so the print still shows something. Exceptions other than `FormalUngueltigException`
// pass through to the caller.
std::string PrintDaten::getEnumerationText(const std::string& pfad, const std::string& wert) const {
  const IMetaFeld* feld = findMetaFeld(pfad);
  if (feld == nullptr) return wert;
  if (rules::propertyOr<std::string>(*feld, IMetaFeld::KEY_Feldtyp) != rules::feldtyp::kEnumeration) {
    logInfo("Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", pfad);
    return wert;
  }
  try {
    return feld->konvertiere(wert, &darstellung_, /*zurDarstellung=*/true, nullptr);
  } catch (const rules::FormalUngueltigException&) {
    logWarning("Schluesselwert '", wert, "' ist fuer ", pfad, " nicht definiert");
    return wert;
  }
}

bool PrintDaten::isPfadDV() const {
  return datenart_ != nullptr && rules::property<bool>(*datenart_, rules::IMetaDatenartVZApp::KEY_PfadDV);
}

// Translates a name only for data types without PfadDV. `getMetaFeldWert` reports an unknown name
// by throwing, which becomes nullopt here.
std::optional<std::string> PrintDaten::getPfadName(const std::string& name) const {
  if (datenart_ == nullptr || isPfadDV()) return std::nullopt;
  try {
    return getMetaFeldWert(name, *datenart_);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace quelt::yxo2
