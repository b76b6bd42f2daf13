/*
 * Reads the errors and hints of a result document back into a `Bearbeitungsergebnis`. One query
 * with two children, built by `queryFor`, collects both kinds in a single pass over the document.
 * `leseMeldung` then turns each result set into a `Pruefmeldung`. Failures end in `failToRead`,
 * which logs and throws `XmlError`.
 */
#include <vector>

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/result/ResultDocument.h"
#include "comp/queltyxo2/result/ResultElements.h"
#include "util/xml/XmlReader.h"

namespace quelt::yxo2 {
namespace {

using namespace element;
using util::xml::XmlQuery;
using util::xml::XmlResultSet;

constexpr std::string_view kIndexName = "SemantischerIndex/@name";

XmlQuery queryFor(const Meldung& art) {
  XmlQuery query("/" + std::string(kRoot) + "[1]/" + std::string(art.name), XmlQuery::kUnlimited);
  // Has to name each element that `leseMeldung` and `leseSemantischeIndizes` ask for. Only the
  // element for the id differs between errors and hints, hence `art.id`.
  for (const std::string_view child :
       {kNutzdatenticket, kFeldidentifikator, kMehrfachzeilenindex, kLfdNrVordruck, kVordruckZeilennummer, kIndexName,
        kSemantischerIndex, kUntersachbereich, kPrivateKennnummer, kRegelName, art.id, kText}) {
    query.addChildQuery(child);
  }
  return query;
}

std::vector<SemantischerIndex> leseSemantischeIndizes(const XmlResultSet& meldung) {
  const std::vector<std::string> names = meldung.getValues(kIndexName);
  const std::vector<std::string> werte = meldung.getValues(kSemantischerIndex);
  // Where a name is missing, there is no telling which value the others belong to.
  if (names.size() != werte.size()) return {};
  std::vector<SemantischerIndex> indizes;
  // Names and values come as two separate lists and are paired by position: the second name gets
  // the second value.
  for (std::size_t i = 0; i < names.size(); ++i) indizes.push_back({names[i], werte[i]});
  return indizes;
}

Pruefmeldung leseMeldung(const XmlResultSet& meldung, const Meldung& art) {
  return {
      .nutzdatenticket = meldung.getValue(kNutzdatenticket),
      .feldidentifikator = meldung.getValue(kFeldidentifikator),
      .mehrfachzeilenindex = meldung.getValue(kMehrfachzeilenindex),
      .lfdNrVordruck = meldung.getValue(kLfdNrVordruck),
      .vordruckZeilennummer = meldung.getValue(kVordruckZeilennummer),
      .semantischeIndizes = leseSemantischeIndizes(meldung),
      .untersachbereich = meldung.getValue(kUntersachbereich),
      .privateKennnummer = meldung.getValue(kPrivateKennnummer),
      .regelName = meldung.getValue(kRegelName),
      .fachlicheId = meldung.getValue(art.id),
      .text = meldung.getValue(kText),
  };
}

[[noreturn]] void failToRead(const auto&... reason) {
  // The reasons go to the log only; the exception carries a fixed text.
  logError("Fehler beim Einlesen des Ergebnis-XML-Dokuments", reason...);
  throw XmlError("Fehler beim Einlesen des XML-Dokuments");
}

}  // namespace

Bearbeitungsergebnis leseBearbeitungsergebnis(std::string_view document) {
  Bearbeitungsergebnis ergebnis;
  // Returns before the parser runs, as an empty text is no XML document and could not be parsed as
  // one.
  if (document.empty()) return ergebnis;

  XmlQuery query;
  // The returned numbers identify the two children and are needed below to fetch their result
  // sets.
  const std::size_t fehler = query.addChildQuery(queryFor(kFehler));
  const std::size_t hinweise = query.addChildQuery(queryFor(kHinweis));
  try {
    const XmlResultSet result = readXmlToResultSet(document, query, {.expectedEncoding = "UTF-8"});
    // The `XmlError` thrown here passes the handler below, which catches only `ParseException`, so
    // the failure is logged once.
    if (result.hasError()) failToRead();
    // The new result has no limits set, so each finding read is kept, in document order within its
    // kind.
    for (const XmlResultSet& set : result.getChildResultSets(fehler)) ergebnis.addFehler(leseMeldung(set, kFehler));
    for (const XmlResultSet& set : result.getChildResultSets(hinweise)) ergebnis.addHinweis(leseMeldung(set, kHinweis));
  } catch (const XmlResultSet::ParseException& error) {
    failToRead(error.what(), error.getName());
  }
  return ergebnis;
}

}  // namespace quelt::yxo2
