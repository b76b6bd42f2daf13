/*
 * Turns a JSON document of error texts into two lookup tables, one by runtime error number and one
 * by error key and id. The constructor does all the work: it parses, sends each text through the
 * renaming of placeholders, files it and finally checks the count. Every failure on the way leaves
 * the constructor as an exception, so a half-filled catalogue never reaches a caller. Afterwards
 * the lookups only read, and the references they return live as long as the catalogue.
 */
#include "runtime/checks/catalogue/Fehlerkatalog.h"

#include <sstream>
#include <stdexcept>
#include <utility>

// Keeps the JSON reader of Boost 1.74 from printing a deprecation note about its own includes.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

// The document's names, and those that the checks fill, in the order in which they are replaced.
constexpr std::pair<std::string_view, std::string_view> kUmbenennungen[] = {
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
};

std::string benennePlatzhalterUm(std::string text) {
  // This text stands in for a format's own one, and is filled as those are.
  if (text == "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.") {
    // Returns before the table below runs, which would turn the name into "$<fieldName>$" instead
    // of the "$Feld$" of a format's own text.
    return replaceAll(text, "$<FeldName>$", "$Feld$");
  }
  // Some names lose their dollar signs and others keep them: "$<FeldPfadname>$" becomes
  // "<fieldPathName>", while "$<FeldName>$" becomes "$<fieldName>$" and so still shows them around
  // the filled name.
  for (const auto& [alt, neu] : kUmbenennungen) {
    if (contains(text, alt)) text = replaceAll(text, alt, neu);
  }
  return text;
}

[[noreturn]] void failLoading(const std::string& grund) {
  throw std::runtime_error("Fehler beim Initialisieren der Fehlertexte: " + grund);
}

}  // namespace

Fehlerkatalog::Fehlerkatalog(std::string_view json) {
  try {
    std::istringstream stream{std::string(json)};
    boost::property_tree::ptree document;
    boost::property_tree::read_json(stream, document);

    for (const auto& [name, entry] : document.get_child("formalErrors")) {
      const auto errorKey = entry.get<std::string>("errorKey");
      auto text = entry.get<std::string>("errorText");
      // The id of a predefined type takes precedence when an entry has both; an entry with neither
      // adds nothing.
      if (const auto feldtypId = entry.get_optional<int>("feldTypVordefiniertFehlerId")) {
        addFeldtypText(errorKey, *feldtypId, std::move(text));
      } else if (const auto runtimeId = entry.get_optional<int>("runtimeFormalError")) {
        addRuntimeText(*runtimeId, std::move(text));
      }
    }
  } catch (const boost::property_tree::ptree_error& error) {
    // Only errors of the property tree are reworded here, such as bad JSON or a missing
    // "errorText". What failLoading throws inside the block is a plain runtime_error and passes
    // through unchanged.
    failLoading(error.what());
  }
  // Duplicates were refused above, so the size counts distinct ids. The expected count is 86, the
  // number of the last enumerator, so the document must also list 53 to 62, which have no
  // enumerator of their own.
  if (runtimeTexte_.size() != kAnzahlRuntimeFormalErrors) {
    failLoading("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
  }
}

void Fehlerkatalog::addRuntimeText(int id, std::string text) {
  if (runtimeTexte_.contains(id)) failLoading("Mehrmals verwendeter runtimeFormalError " + std::to_string(id));
  runtimeTexte_.emplace(id, benennePlatzhalterUm(std::move(text)));
}

void Fehlerkatalog::addFeldtypText(const std::string& errorKey, int id, std::string text) {
  TexteNachId& texte = feldtypTexte_[errorKey];
  if (texte.contains(id)) failLoading("Mehrmals verwendete feldTypVordefiniertFehlerId " + std::to_string(id));
  texte.emplace(id, benennePlatzhalterUm(std::move(text)));
  // Checked after the insertion so that the order in the document does not matter: -1 followed by
  // 101 under one key fails just as 101 followed by -1 does.
  if (texte.size() > 1 && texte.contains(ERRORKEY_VERWENDET_KEINE_FEHLERIDS)) {
    failLoading(
        "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
        "FehlerIdZuFehlertextMap sein");
  }
}

const std::string& Fehlerkatalog::getText(RuntimeFormalErrorEnum id) const {
  const int nummer = static_cast<int>(id);
  if (const auto text = runtimeTexte_.find(nummer); text != runtimeTexte_.end()) return text->second;
  throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(nummer) + "'\n");
}

const std::string& Fehlerkatalog::getText(std::string_view errorKey, FeldtypFehlerId id) const {
  const int nummer = static_cast<int>(id);
  if (const auto texte = feldtypTexte_.find(errorKey); texte != feldtypTexte_.end()) {
    // An entry under -1 is the only one of its key, so at most one of the two searches can
    // succeed. A key that has just -1 answers the same text for every id.
    for (const int gesucht : {ERRORKEY_VERWENDET_KEINE_FEHLERIDS, nummer}) {
      if (const auto text = texte->second.find(gesucht); text != texte->second.end()) return text->second;
    }
  }
  throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(errorKey) + "' und fehlerId '" +
                           std::to_string(nummer) + "'\n");
}

}  // namespace torvelrules_46_0
