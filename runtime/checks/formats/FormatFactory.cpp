/*
 * Turns a format record into the matching format object by visiting the variant that holds it.
 * createFormatDefinition wraps the table callback in a temporary Builder, std::visit picks the
 * overload for the record's type, and that overload hands the record to a constructor. Nothing is
 * caught here, so exceptions from a constructor or from the callback reach the caller.
 */
#include "runtime/checks/formats/FormatFactory.h"

#include "runtime/checks/formats/FormatDefinitionDatum.h"
#include "runtime/checks/formats/FormatDefinitionDatumBereich.h"
#include "runtime/checks/formats/FormatDefinitionJa.h"
#include "runtime/checks/formats/FormatDefinitionString.h"
#include "runtime/checks/formats/FormatDefinitionVordefiniert.h"
#include "runtime/checks/formats/FormatDefinitionZahl.h"

namespace torvelrules_46_0 {
namespace {

// std::visit compiles only if an overload accepts each alternative, so a new record type in the
// variant needs its own line here.
struct Builder {
  using Format = std::unique_ptr<IFormatDefinition>;

  Format operator()(std::monostate /*keinFormat*/) const { return nullptr; }
  Format operator()(const MetaFormatZahlDaten& d) const { return std::make_unique<FormatDefinitionZahl>(d); }
  Format operator()(const MetaFormatStringDaten& d) const { return std::make_unique<FormatDefinitionString>(d); }
  Format operator()(const MetaFormatDatumDaten& d) const { return std::make_unique<FormatDefinitionDatum>(d); }
  Format operator()(const MetaFormatDatumBereichDaten& d) const {
    return std::make_unique<FormatDefinitionDatumBereich>(d);
  }
  Format operator()(const MetaFormatJaDaten& d) const { return std::make_unique<FormatDefinitionJa>(d); }
  Format operator()(const MetaFormatJaNeinDaten& d) const { return std::make_unique<FormatDefinitionJaNein>(d); }
  Format operator()(const MetaFormatVordefiniertDaten& d) const {
    return std::make_unique<FormatDefinitionVordefiniert>(d);
  }
  // Enumerations have no class of their own; their records select other constructors of the string
  // format.
  Format operator()(const MetaFormatEnumerationDaten& d) const { return std::make_unique<FormatDefinitionString>(d); }
  Format operator()(const MetaFormatOffeneEnumerationDaten& d) const {
    return std::make_unique<FormatDefinitionString>(d);
  }
  Format operator()(const MetaFormatTabellenEnumerationDaten& d) const {
    return std::make_unique<FormatDefinitionString>(d, getTableCache());
  }

  // A reference is enough because the Builder lives only for the one std::visit call.
  const std::function<const ITableCache&()>& getTableCache;
};

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(const MetaFormatDaten& daten,
                                                          const std::function<const ITableCache&()>& getTableCache) {
  return std::visit(Builder{getTableCache}, daten);
}

}  // namespace torvelrules_46_0
