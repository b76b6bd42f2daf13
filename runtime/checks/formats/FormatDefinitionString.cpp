#include "runtime/checks/formats/FormatDefinitionString.h"

#include <algorithm>

#include "runtime/base/text/Strings.h"
#include "runtime/checks/catalogue/Reporting.h"
#include "runtime/checks/formats/CommonChecks.h"

namespace torvelrules_46_0 {
namespace {

using namespace format_parameter;

FormalErgebnis meldeFalschesMuster(std::string_view text, const FeldwertInfo& info) {
  return meldeFehler(info.ergebnis, "stringFalschesMuster", info.identifier, ersetzeFeldwert(text, info),
                     info.ohneMeldung);
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const MetaFormatStringDaten& daten)
    : IFormatDefinition(FormatTyp::kString, feldtyp::kString),
      minLaenge_(daten.minLaenge),
      maxLaenge_(daten.maxLaenge),
      anzeigeMinLaenge_(daten.anzeigeMinLaenge),
      anzeigeMaxLaenge_(daten.anzeigeMaxLaenge),
      muster_(daten.muster),
      fehlertext_(daten.fehlertext),
      zeilenumbruchErlaubt_(daten.zeilenumbruchErlaubt),
      noValueValidation_(daten.noValueValidation) {
  setLaengenParameter(minLaenge_ == kKeineVorgabe ? 1 : minLaenge_, maxLaenge_);
  if (!muster_.empty()) setParameter(kMuster, muster_);
  if (!fehlertext_.empty()) setParameter(kFehlertext, fehlertext_);
  setParameter(kZeilenumbruch, zeilenumbruchErlaubt_);
  setParameter(kNoValueValidation, noValueValidation_);
}

FormatDefinitionString::FormatDefinitionString(const MetaFormatEnumerationDaten& daten)
    : IFormatDefinition(FormatTyp::kString, feldtyp::kEnumeration), fehlertext_(daten.fehlertext), enumeration_(daten) {
  setEnumerationParameter(enumeration_.getWerte());
  setParameter(kFehlertext, fehlertext_);
  setParameter(kEnumerationOberflaechenwerte, enumeration_.getAnzeigewerte());
  setParameter(kEnumerationCategoryValues, enumeration_.getKategorien());
  if (!daten.sValue.empty()) setParameter(kSValue, std::string(daten.sValue));
}

FormatDefinitionString::FormatDefinitionString(const MetaFormatOffeneEnumerationDaten& daten)
    : IFormatDefinition(FormatTyp::kString, feldtyp::kNichtAbgeschlosseneEnumeration),
      maxLaenge_(daten.maxLaenge),
      anzeigeMaxLaenge_(daten.maxLaenge) {
  setEnumerationParameter(std::vector<std::string>(daten.werte.begin(), daten.werte.end()));
}

FormatDefinitionString::FormatDefinitionString(const MetaFormatTabellenEnumerationDaten& daten,
                                               const ITableCache& tabellen)
    : IFormatDefinition(FormatTyp::kString, feldtyp::kEnumeration),
      minLaenge_(1),
      fehlertext_(daten.fehlertext),
      enumeration_(daten, tabellen.getTabelle(daten.tabelle)) {
  setEnumerationParameter(enumeration_.getWerte());
  setParameter(kFehlertext, fehlertext_);
  setParameter(kMuster, muster_);
  setParameter(kZeilenumbruch, zeilenumbruchErlaubt_);
  if (enumeration_.hatAnzeigewerte()) setParameter(kEnumerationOberflaechenwerte, enumeration_.getAnzeigewerte());
}

void FormatDefinitionString::setEnumerationParameter(std::vector<std::string> werte) {
  setLaengenParameter(1, maxLaenge_);
  setParameter(kEnumerationWerte, std::move(werte));
  setParameter(kNoValueValidation, noValueValidation_);
}

FormalErgebnis FormatDefinitionString::validate(const FeldwertInfo& info, const IMetaDataValidierung& /*meta*/) const {
  if (!muster_.empty() && !getPattern().matches(info.wert)) return meldeFalschesMuster(fehlertext_, info);
  if (!enumeration_.getWerte().empty() && !isAufgezaehlt(info.wert, info.darstellung)) {
    return meldeFalschesMuster(getFehlertext(), info);
  }
  if (!zeilenumbruchErlaubt_ && (contains(info.wert, '\n') || contains(info.wert, '\r'))) {
    return meldeFormalenFehler("stringMitNewline", RuntimeFormalErrorEnum::kStringMitNewline, info);
  }
  return pruefeTextlaenge(info, minLaenge_, maxLaenge_);
}

const Pattern& FormatDefinitionString::getPattern() const {
  const Pattern* pattern = pattern_.load(std::memory_order_acquire);
  if (pattern == nullptr) {
    // Threads that race here all get the same object from the cache.
    pattern = &getCachedPattern(muster_);
    pattern_.store(pattern, std::memory_order_release);
  }
  return *pattern;
}

bool FormatDefinitionString::isAufgezaehlt(std::string_view wert, const DarstellungsEinstellungen& darstellung) const {
  const bool anzeigeform = darstellung.isKonvertiereEnumerationen() && enumeration_.hatAnzeigewerte();
  return anzeigeform ? enumeration_.isAnzeigewert(wert) : enumeration_.isSchluessel(wert);
}

std::string FormatDefinitionString::getFehlertext() const {
  return fehlertext_.empty() ? getFormalenFehlertext(RuntimeFormalErrorEnum::kUngueltigerWert) : fehlertext_;
}

std::string FormatDefinitionString::konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung,
                                                    bool zurAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
  return std::string(darstellung.isKonvertiereEnumerationen() ? enumeration_.konvertiere(wert, zurAnzeige) : wert);
}

int FormatDefinitionString::vergleicheWerte(std::string_view a, std::string_view b) const {
  const std::vector<std::string>& werte = enumeration_.getWerte();
  if (werte.empty()) return vergleicheTexte(a, b);
  return vergleiche(std::ranges::find(werte, a), std::ranges::find(werte, b));
}

}  // namespace torvelrules_46_0
