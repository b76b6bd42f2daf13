/*
 * Records a validation run as a line for the debug log: a plain-text header followed by a
 * `Testfall` element. The destructor calls `write`, which reads the borrowed data, mode and
 * findings at that moment, so the line shows what they hold when the object goes out of scope. The
 * helpers above the class each return a finished tag, and `testfall` strings them together. An
 * exception while the text is built replaces the XML with a notice and does not reach the caller.
 */
#include "runtime/eval/run/TestfallSchreiber.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <utility>

#include "runtime/base/ValidierungsModus.h"
#include "runtime/base/dates/DateParsing.h"
#include "runtime/base/identifiers/IdentifierText.h"
#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/data/meta/MetaQueries.h"
#include "runtime/data/txml/EscapeXml.h"

namespace torvelrules_46_0 {
namespace {

using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// In the order of the enumerations.
constexpr std::array<std::string_view, 3> kPruefungsarten = {
    "nurFormalOhnePflichtFeldPruefung", "gesamtPruefungMitAbbruchBeiFormalenFehlern", "gesamtPruefung"};
constexpr std::array<std::string_view, 4> kRegelarten = {"FEHLER", "HINWEIS", "INFO", "ALLE"};
constexpr std::array<std::string_view, 3> kMeldungsarten = {"Fehler", "Hinweis", "Info"};

// The enumerator's number is the position in the table, so a new enumerator needs its name at the
// same place. Position 3 in `kRegelarten` gives "ALLE", while 4 lies outside and gives an empty
// name instead of reading past the end. A negative value becomes a huge one in the cast and ends
// up there too.
template <typename Enum>
std::string_view nameOf(Enum value, std::span<const std::string_view> names) {
  const auto position = static_cast<std::size_t>(value);
  return position < names.size() ? names[position] : std::string_view();
}

// The attributes are views, often of temporary strings in the caller's braces. Those live until
// the calling expression ends, which is enough because the result is a string of its own; do not
// keep the list beyond the call. With the end ">" the element stays open, and the caller has to
// close it.
std::string tag(std::string_view name, Attributes attributes, std::string_view end = "/>") {
  std::string xml = "<" + std::string(name);
  for (const auto& [key, value] : attributes) xml += xmlAttribute(key, value);
  return xml.append(end);
}

std::string feldTag(const IIdentifier& identifier) { return tag("Feld", {{"name", identifierText(identifier)}}); }

// The date is written without its time of day.
std::string modusTag(const ValidierungsModus& modus) {
  return tag("Modus", {{"pruefungsart", nameOf(modus.pruefungsart, kPruefungsarten)},
                       {"regelart", nameOf(modus.regelart, kRegelarten)},
                       {"aktuellesDatumFuerTest", formatDateTime(modus.aktuellesDatumFuerTest, "dd.MM.yyyy")}});
}

std::string fehlerTag(const ErgebnisWrapper::Eintrag& eintrag) {
  // Every category other than `kWertFehler` is written as an omission.
  const bool wertFehler = eintrag.kategorie == FehlerKategorie::kWertFehler;
  return tag("Fehler", {{"name", identifierText(eintrag.identifier)},
                        {"meldungsart", nameOf(eintrag.meldungsart, kMeldungsarten)},
                        {"id", eintrag.meldungsId},
                        {"regel", eintrag.regelName},
                        {"kategory", wertFehler ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER"},
                        {"fehlerText", eintrag.text}});
}

}  // namespace

TestfallSchreiber::TestfallSchreiber(const IDaten& daten, const ErgebnisWrapper& ergebnis,
                                     const IdentifierSet& identifiers,
                                     const ApplikationsBedingungen& applikationsBedingungen,
                                     const ValidierungsModus& modus, ILogger& logger,
                                     const IMetaDataValidierung& metaDaten, bool checkAll)
    : daten_(daten),
      ergebnis_(ergebnis),
      identifiers_(identifiers),
      applikationsBedingungen_(applikationsBedingungen),
      modus_(modus),
      logger_(logger),
      metaDaten_(metaDaten),
      checkAll_(checkAll) {}

void TestfallSchreiber::write() const noexcept {
  try {
    // Asked first, so that a run without debug logging does not pay for building the text.
    if (!logger_.isDebugEnabled()) return;
    std::string line;
    // The inner block saves what it can: if `testfall` throws, the line still has its header,
    // followed by the notice. The outer block is needed because this runs in a destructor,
    // possibly while another exception unwinds the stack, and an exception leaving a `noexcept`
    // function ends the program.
    try {
      line = header();
      line += testfall();
    } catch (...) {
      line += "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";
    }
    logger_.debug(line);
  } catch (...) {
    // The logger itself failed, so there is nobody left to tell.
    return;
  }
}

// This part is not XML, so it has to be cut off before the line can be parsed.
std::string TestfallSchreiber::header() const {
  return "Validierungsergebnis (" + metaDaten_.getAnwendung() + "_" + metaDaten_.getDatenart() + "_" +
         getVersionsText(metaDaten_) + " " + metaDaten_.getVersion() + "): ";
}

std::string TestfallSchreiber::testfall() const {
  std::string xml =
      tag("Testfall",
          {{"aktiv", "ja"}, {"nr", "0"}, {"beschreibung", ""}, {"methodName", checkAll_ ? "checkAll" : "check"}}, ">");
  // A full run has no changed fields to list. The set holds pointers, none of which may be null.
  if (!checkAll_) {
    for (const IIdentifier* identifier : identifiers_) xml += feldTag(*identifier);
  }
  // The name of a condition is recorded, but not the condition itself.
  for (const auto& [name, bedingung] : applikationsBedingungen_) xml += tag("ApplBed", {{"appl", name}});
  xml += darstellungsInfo();
  xml += modusTag(modus_);

  xml += "<Daten>";
  for (const auto feld = daten_.createIterator(); feld->hasNext(); feld->next()) xml += feldTag(feld->getIdentifier());
  xml += "</Daten><Ergebnis>";
  for (const ErgebnisWrapper::Eintrag& eintrag : ergebnis_.getEintraege()) xml += fehlerTag(eintrag);
  xml += "</Ergebnis></Testfall>";
  return xml;
}

std::string TestfallSchreiber::darstellungsInfo() const {
  if (modus_.darstellungsInformation.isEmpty()) return {};

  std::string xml = "<DarstellungsInfo";
  for (const DarstellungsInformation::Entry& entry : modus_.darstellungsInformation.getEntries()) {
    // An entry for a single field is reported but still written, without its qualifier. As `write`
    // stops early otherwise, the warning appears only while debug logging is on.
    if (!entry.qualifier.empty()) {
      logger_.warn("Die DarstellungsInformation '" + entry.key + "' wurde fuer das Feld '" + entry.qualifier +
                   "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur ein Feld "
                   "definiert ist.");
    }
    xml += xmlAttribute(entry.key, entry.value);
  }
  return xml + " />";
}

}  // namespace torvelrules_46_0
