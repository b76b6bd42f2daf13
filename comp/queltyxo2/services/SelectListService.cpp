#include "comp/queltyxo2/services/SelectListService.h"

#include <map>
#include <vector>

#include "comp/queltyxo2/Log.h"
#include "runtime/checks/formats/FormatParameter.h"
#include "runtime/data/meta/Properties.h"
#include "util/xml/XmlStreamWriter.h"

namespace quelt::yxo2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;

class AuswahlListenWriter {
 public:
  /// Ignores a field that is no open enumeration, and a second one of the same Feldkennung.
  void add(const std::string& feldkennung, const IMetaFeld& feld) {
    const auto feldtyp = rules::propertyOr<std::string>(feld, IMetaFeld::KEY_Feldtyp);
    if (feldtyp != rules::feldtyp::kNichtAbgeschlosseneEnumeration) return;
    listen_.emplace(feldkennung, rules::propertyOr<std::vector<std::string>>(feld, IMetaFeld::KEY_EnumerationWerte));
  }

  bool empty() const { return listen_.empty(); }

  /// Without lists, there is no document.
  void appendTo(std::string& output) const {
    if (empty()) return;
    util::xml::XmlStreamWriter writer(output, "UTF-8", /*indent=*/true);
    writer.setDefaultNamespace("http://quelt.example/QueltXML/1.0/QueltGetAuswahlListen");
    writer.writeStartDocument();
    writer.writeStartElement("QueltGetAuswahlListen");
    for (const auto& [feldkennung, werte] : listen_) {
      writer.writeStartElement("AuswahlListe");
      writer.writeTextElement("Feldkennung", feldkennung);
      for (const std::string& wert : werte) writer.writeTextElement("ListenElement", wert);
      writer.writeEndElement();
    }
    writer.writeEndDocument();
  }

 private:
  std::map<std::string, std::vector<std::string>> listen_;
};

/// The fields below the data type or a container, each container's own before those of its children.
void collectMetaFelder(const rules::IMetaEntity& parent, rules::FelderListe& felder) {
  for (const auto* container : rules::propertyOr<rules::ContainerListe>(parent, IMetaContainer::KEY_ContainerListe)) {
    if (container == nullptr) continue;
    const auto own = rules::propertyOr<rules::FelderListe>(*container, IMetaContainer::KEY_FelderListe);
    felder.insert(felder.end(), own.begin(), own.end());
    collectMetaFelder(*container, felder);
  }
}

ResultCode addOne(const IMetaDatenartVZApp& datenart, const std::string& feldkennung, AuswahlListenWriter& listen) {
  const IMetaFeld* feld = rules::findFeld(datenart, feldkennung);
  if (feld == nullptr) {
    logDebug("Keine Informationen zu Feld ", feldkennung, " gefunden.");
    return ResultCode::kNoSelectList;
  }
  listen.add(feldkennung, *feld);
  return ResultCode::kOk;
}

ResultCode addAll(const IMetaDatenartVZApp& datenart, AuswahlListenWriter& listen) {
  const bool pfadDV = rules::propertyOr<bool>(datenart, IMetaDatenartVZApp::KEY_PfadDV);
  rules::FelderListe felder;
  collectMetaFelder(datenart, felder);
  for (const IMetaFeld* feld : felder) {
    const auto* feldkennung =
        rules::findProperty<std::string>(*feld, pfadDV ? IMetaFeld::KEY_PfadName : IMetaFeld::KEY_Name);
    if (feldkennung == nullptr) {
      logError("Keine Informationen zu Feld Feldkennung gefunden.");
      return ResultCode::kInternalError;
    }
    listen.add(*feldkennung, *feld);
  }
  return ResultCode::kOk;
}

}  // namespace

ResultCode SelectListService::getSelectList(const std::string& field, std::string& output) const {
  const MethodenTrace trace(LogLevel::kInfo, "quelt::yxo2::SelectListService::getSelectList");
  AuswahlListenWriter listen;
  const ResultCode result = field.empty() ? addAll(datenart_, listen) : addOne(datenart_, field, listen);
  listen.appendTo(output);
  if (result == ResultCode::kOk && listen.empty()) {
    logInfo("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
    return ResultCode::kNoSelectList;
  }
  return result;
}

}  // namespace quelt::yxo2
