#include <algorithm>
#include <optional>
#include <span>

#include "comp/queltyxo2/HostAccess.h"
#include "comp/queltyxo2/result/ResultDocument.h"
#include "comp/queltyxo2/result/ResultElements.h"
#include "util/xml/XmlStreamWriter.h"

namespace quelt::yxo2 {
namespace {

using namespace element;
using util::xml::XmlStreamWriter;
using TextByTicket = Bearbeitungsergebnis::TextByTicket;

constexpr std::string_view kNamespace = "http://quelt.example/QueltXML/1.1/QueltBearbeiteVorgang";
constexpr std::size_t kDefaultMaximum = 20;

std::size_t getMaximum(const iface::ISettings* settings, std::string_view key) {
  const std::optional<std::int32_t> maximum = settings != nullptr ? settings->getInteger(key) : std::nullopt;
  return maximum && *maximum >= 0 ? static_cast<std::size_t>(*maximum) : kDefaultMaximum;
}

std::span<const Pruefmeldung> atMost(std::size_t count, std::span<const Pruefmeldung> meldungen) {
  return meldungen.first(std::min(count, meldungen.size()));
}

void schreibeMitAttribut(XmlStreamWriter& writer, std::string_view name, std::string_view attribute,
                         std::string_view attributeValue, std::string_view text) {
  writer.writeStartElement(name);
  writer.writeAttribute(attribute, attributeValue);
  writer.writeCharacters(text);
  writer.writeEndElement();
}

void schreibeMeldung(XmlStreamWriter& writer, const Pruefmeldung& meldung, const Meldung& art) {
  writer.writeStartElement(art.name);
  writer.writeTextElementIfNotEmpty(kNutzdatenticket,
                                    meldung.nutzdatenticket.empty() ? art.missingTicket : meldung.nutzdatenticket);
  writer.writeTextElementIfNotEmpty(kFeldidentifikator, meldung.feldidentifikator);
  writer.writeTextElementIfNotEmpty(kMehrfachzeilenindex, meldung.mehrfachzeilenindex);
  writer.writeTextElementIfNotEmpty(kLfdNrVordruck, meldung.lfdNrVordruck);
  writer.writeTextElementIfNotEmpty(kVordruckZeilennummer, meldung.vordruckZeilennummer);
  for (const SemantischerIndex& index : meldung.semantischeIndizes) {
    schreibeMitAttribut(writer, kSemantischerIndex, "name", index.name, index.wert);
  }
  writer.writeTextElementIfNotEmpty(kUntersachbereich, meldung.untersachbereich);
  writer.writeTextElementIfNotEmpty(kPrivateKennnummer, meldung.privateKennnummer);
  writer.writeTextElementIfNotEmpty(kRegelName, meldung.regelName);
  writer.writeTextElementIfNotEmpty(art.id, meldung.fachlicheId);
  writer.writeTextElementIfNotEmpty(kText, meldung.text);
  writer.writeEndElement();
}

void schreibeFehler(XmlStreamWriter& writer, const Pruefmeldung& fehler) { schreibeMeldung(writer, fehler, kFehler); }

void schreibeHinweis(XmlStreamWriter& writer, const Pruefmeldung& hinweis) {
  schreibeMeldung(writer, hinweis, kHinweis);
}

void schreibeErfolg(XmlStreamWriter& writer, const TextByTicket& telenummern, const TextByTicket& ordnungsbegriffe) {
  if (telenummern.empty() && ordnungsbegriffe.empty()) {
    writer.writeEmptyElement("Erfolg");
    return;
  }
  const bool severalBlocks = telenummern.size() > 1 || ordnungsbegriffe.size() > 1;
  const auto schreibe = [&](std::string_view name, std::string_view ticket, std::string_view text) {
    if (severalBlocks) {
      schreibeMitAttribut(writer, name, "nutzdatenticket", ticket, text);
    } else {
      writer.writeTextElementIfNotEmpty(name, text);
    }
  };
  writer.writeStartElement("Erfolg");
  for (const auto& [ticket, text] : telenummern) schreibe("Telenummer", ticket, text);
  for (const auto& [ticket, text] : ordnungsbegriffe) {
    if (!text.empty()) schreibe("Ordnungsbegriff", ticket, text);
  }
  writer.writeEndElement();
}

}  // namespace

Listengrenzen getListengrenzen(iface::IHostContext& host, const iface::IControlData& controlData) {
  const iface::ISettings* settings = getSettings(host);
  return {.fehler = controlData.reportsErrors() ? getMaximum(settings, iface::settings::kMaxErrors) : 0,
          .hinweise = controlData.reportsHints() ? getMaximum(settings, iface::settings::kMaxHints) : 0};
}

std::string schreibeBearbeitungsergebnis(iface::IHostContext& host, const iface::IControlData& controlData,
                                         const Bearbeitungsergebnis& ergebnis) {
  const Listengrenzen grenzen = getListengrenzen(host, controlData);
  const auto fehler = atMost(grenzen.fehler, ergebnis.getFehler());
  const auto hinweise = atMost(grenzen.hinweise, ergebnis.getHinweise());

  std::string document;
  XmlStreamWriter writer(document, "UTF-8", /*indent=*/true);
  writer.setDefaultNamespace(kNamespace);
  writer.writeStartDocument();
  writer.writeStartElement(kRoot);
  for (const Pruefmeldung& meldung : fehler) schreibeFehler(writer, meldung);
  for (const Pruefmeldung& meldung : hinweise) schreibeHinweis(writer, meldung);
  if (fehler.empty() && hinweise.empty()) {
    if (controlData.isSendRequested() || controlData.isReceiptRequested()) {
      schreibeErfolg(writer, ergebnis.getTelenummern(), ergebnis.getOrdnungsbegriffe());
    } else {
      schreibeErfolg(writer, {}, {});
    }
  }
  writer.writeEndElement();
  writer.writeEndDocument();
  return document;
}

}  // namespace quelt::yxo2
