/*
 * Turns the descriptor and the tables into the data type's one metadata object, and answers single
 * facts about it. The constructor loads the tables into the model, then hangs writer, reader,
 * local mandatory fields and character set on it. `getMeta` keeps the finished object, whereas
 * `getMetaInfo` reads the descriptor's constants alone and so never sets off that work.
 */
#include "generated/ustva_2023/Meta_quelt_ustva_2023.h"

#include <memory>
#include <stdexcept>

#include "generated/ustva_2023/Tables.h"
#include "generated/ustva_2023/model/Datenart.h"
#include "generated/ustva_2023/model/LocalMandatoryFields.h"
#include "runtime/data/txml/TXMLReader.h"
#include "runtime/data/txml/TXMLWriter.h"

namespace quelt_ustva_2023 {

using namespace torvelrules_46_0;

namespace {

Zeichensatz permittedCharacters() {
  Zeichensatz characters;
  for (const CharacterRange& range : kPermittedCharacters) {
    // Both ends belong to the range: 65 to 67 sets three bits. The counter is a `size_t` so that
    // it can pass `last` even where that is the highest value of a narrower type; a counter that
    // wrapped would never end the loop.
    for (std::size_t character = range.first; character <= range.last; ++character) characters.set(character);
  }
  return characters;
}

std::shared_ptr<const TXMLReader> makeReader() {
  const std::string root(kDatenart.rootElementName);
  return std::make_shared<const TXMLReader>(std::string(kDatenart.datenart), root, /*rootInPath=*/true, root,
                                            /*wrap=*/false, /*keepIdentifiers=*/false);
}

}  // namespace

Meta_quelt_ustva_2023::Meta_quelt_ustva_2023(const Tables& tables)
    : model_(kDatenart, tables.felder(), tables.regeln(), tables.container()) {
  model_.setXMLWriter(std::make_shared<const TXMLWriter>(model_));
  model_.setXMLReader(makeReader());
  // Derived from the validation metadata that the model built from the tables, so it cannot come
  // before them.
  model_.setAdditivPflichtfeld(localMandatoryFields(model_.getMetaDataValidierung()));
  model_.getMetaDataValidierung().setErlaubteZeichen(permittedCharacters());
}

const Meta_quelt_ustva_2023& getMeta() {
  // The tables are a temporary that is gone once the constructor returns, so nothing may go on
  // pointing at their records afterwards. Threads that arrive during the first call wait for it to
  // finish.
  static const Meta_quelt_ustva_2023 kMeta{Tables()};
  return kMeta;
}

// A `boost::any` gives its value back only under the exact type, so each branch settles what a
// caller must cast to. Texts are stored as `std::string`, and `vz` is turned into text too; the
// flags and the decimal separator keep the descriptor's own types.
boost::any getMetaInfo(std::string_view key) {
  using Keys = IMetaDatenartVZApp;
  if (key == Keys::KEY_Datenart) return std::string(kDatenart.datenart);
  if (key == Keys::KEY_LangName) return std::string(kDatenart.langName);
  if (key == Keys::KEY_Version) return std::string(kDatenart.version);
  if (key == Keys::KEY_Anwendung) return std::string(kDatenart.anwendung);
  if (key == Keys::KEY_BranchUrsprung) return std::string(kDatenart.branchUrsprung);
  if (key == Keys::KEY_TRVersion) return std::string(kDatenart.trVersion);
  if (key == Keys::KEY_TRServletname) return std::string(kDatenart.servletName);
  if (key == Keys::KEY_TRHostname) return std::string(kDatenart.hostName);
  if (key == Keys::KEY_VZ) return std::to_string(kDatenart.vz);
  if (key == Keys::KEY_Dezimaltrenner) return kDatenart.dezimaltrenner;
  if (key == Keys::KEY_VZbasiert) return kDatenart.vzBasiert;
  if (key == Keys::KEY_PfadDV) return kDatenart.pfadDv;
  if (key == Keys::KEY_MitOberflaeche) return kDatenart.mitOberflaeche;
  if (key == Keys::KEY_Teilgenerierung) return kDatenart.teilgenerierung;
  if (key == Keys::KEY_Jahressteuer) return kDatenart.jahressteuer;
  // These keys are known but have no value here: the caller gets an empty `any`, not the exception
  // for an unknown key.
  if (key == Keys::KEY_AppVersion || key == Keys::KEY_MaxAnzahlUSB) return {};
  throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace quelt_ustva_2023
