// The services of `MetaFeld` on values: checking, converting and measuring them outside any validation run.

#include <algorithm>

#include "runtime/base/DatenImpl.h"
#include "runtime/base/ErgebnisFacade.h"
#include "runtime/base/Exceptions.h"
#include "runtime/base/LoggerImpl.h"
#include "runtime/base/text/Strings.h"
#include "runtime/base/text/Utf8.h"
#include "runtime/checks/formats/FormatDefinitionDatumBereich.h"
#include "runtime/checks/verifiers/Feldtypen.h"
#include "runtime/data/meta/MetaDatenartVZApp.h"
#include "runtime/data/meta/MetaFeld.h"
#include "runtime/data/meta/Properties.h"

namespace torvelrules_46_0 {
namespace {

// The types that `validiere` leaves unchecked when the caller passes no `IDefdatenSteuernummer`.
bool brauchtDefdatenSteuernummer(std::string_view typ) {
  return typ == feldtyp::kSteuernummer || typ == feldtyp::kLaenderkuerzel || typ == feldtyp::kBundesfinanzamtsnummer ||
         typ == feldtyp::kBundessteuernummer;
}

}  // namespace

int MetaFeld::getJahr() const {
  const auto* vz = findProperty<std::string>(app_, IMetaDatenartVZApp::KEY_VZ);
  // A data type without this property gets the fixed substitute `kJahrOhneVZ`.
  return vz ? parseInt(*vz) : kJahrOhneVZ;
}

DarstellungsEinstellungen MetaFeld::erzeugeEinstellungen(const DarstellungsInformation* darstellung) const {
  // Built anew for each call, so concurrent readers share no settings. Without a display the
  // default one applies.
  return {property<char>(entity_, KEY_DezimalTrenner), darstellung ? *darstellung : DarstellungsInformation(),
          getJahr()};
}

boost::any MetaFeld::getLaenge(std::string_view key, const MetaParameter& parameter) const {
  if (parameter.size() > 1) {
    throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
  }
  // Only dates and yes/no values change length with the display. For other formats the stored
  // length is returned and the parameter is not looked at, not even for its type.
  const bool dependsOnDisplay = format_ && (format_->asDatum() || format_->getFormatTyp() == FormatTyp::kJa ||
                                            format_->getFormatTyp() == FormatTyp::kJaNein);
  if (parameter.empty() || !dependsOnDisplay) return getWert(key);
  return getLaengeFuerDarstellung(parameterAs<DarstellungsInformation>(parameter.front(), "DarstellungsInformation"),
                                  key);
}

int MetaFeld::getLaengeFuerDarstellung(const DarstellungsInformation& darstellung, std::string_view key) const {
  const DarstellungsEinstellungen einstellungen = erzeugeEinstellungen(&darstellung);
  const bool maximum = key == KEY_MaxLaenge;

  // Must come before the test for a single date: a range gets here because it answers `asDatum` as
  // well, and would otherwise be measured without its second date and separator.
  if (const auto* bereich = format_->asDatumBereich()) {
    const std::string& muster = bereich->getDatumsmuster();
    return maximum ? einstellungen.getMaxAnzeigeLaengeBereich(muster, bereich->getBereichTrenner())
                   : einstellungen.getMinAnzeigeLaengeBereich(muster, bereich->getBereichTrenner());
  }
  if (const auto* datum = format_->asDatum()) {
    const std::string& muster = datum->getDatumsmuster();
    return maximum ? einstellungen.getMaxAnzeigeLaenge(muster) : einstellungen.getMinAnzeigeLaenge(muster);
  }

  const bool nurJa = format_->getFormatTyp() == FormatTyp::kJa;
  // With no display text for true, the field's ordinary length holds.
  if (nurJa && einstellungen.getWertWahr() == DarstellungsInformation::kNichtGesetzt) return property<int>(*this, key);

  // A text the display leaves unset is replaced by the field's own one, so both cases are measured
  // in characters of what is shown.
  const auto laengeOf = [this](const std::string& anzeige, std::string_view eigenerText) {
    return utf8Length(anzeige == DarstellungsInformation::kNichtGesetzt ? property<std::string>(*this, eigenerText)
                                                                        : anzeige);
  };
  const int wahr = laengeOf(einstellungen.getWertWahr(), KEY_WertWahr);
  if (nurJa) return wahr;
  const int falsch = laengeOf(einstellungen.getWertFalsch(), KEY_WertFalsch);
  // For "Ja" and "Nein" the greatest length is 4 and the least 2.
  return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
}

// Has three outcomes: `true` for a valid value or a field without format, `kNichtGeprueft` when
// needed data is absent, and an exception for an invalid value. The result thus holds either a
// `bool` or a `ValidType`. The first parameter must be a `std::string` and the second, if present,
// exactly an `IDefdatenSteuernummer*`; other types make the cast throw.
boost::any MetaFeld::validiere(const MetaParameter& parameter) const {
  if (parameter.empty()) {
    throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
  }
  const auto& wert = boost::any_cast<const std::string&>(parameter.front());
  auto* defdaten = parameter.size() > 1 ? boost::any_cast<IDefdatenSteuernummer*>(parameter[1]) : nullptr;
  if (!format_) return true;
  if (!defdaten && brauchtDefdatenSteuernummer(format_->getFeldtyp())) return ValidType::kNichtGeprueft;

  // Asks whether there is an error, not whether it has a text: an optional holding an empty string
  // counts as one too.
  if (pruefeFormal(wert, RtExternalIdentifier(info_.pfadName, {1, 1}, 1), erzeugeEinstellungen(nullptr), defdaten)) {
    throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + info_.pfadName + "' nicht gueltig.");
  }
  return true;
}

std::optional<std::string> MetaFeld::pruefeFormal(std::string_view wert, const IIdentifier& identifier,
                                                  const DarstellungsEinstellungen& einstellungen,
                                                  IDefdatenSteuernummer* defdaten) const {
  // The result and the logger live only for this call, so a check leaves no entries behind in a
  // validation run.
  ErgebnisFacade ergebnis;
  LoggerImpl logger;
  const DatenImpl feldnamen;
  const FeldwertInfo info{.wert = wert,
                          .identifier = identifier,
                          .ergebnis = ergebnis,
                          .ohneMeldung = false,
                          .darstellung = einstellungen,
                          .defdatenSteuernummer = defdaten,
                          .logger = logger,
                          .feldnamen = feldnamen};
  // Every outcome other than `kFehler` counts as valid here.
  if (format_->validate(info, app_.getMetaDataValidierung()) != FormalErgebnis::kFehler) return std::nullopt;
  // Only the first entry is reported. Its text is copied, because `ergebnis` ends with this call.
  return ergebnis.getEintraege().empty() ? std::string() : ergebnis.getEintraege().front().text;
}

std::string MetaFeld::konvertiere(std::string_view wert, const DarstellungsInformation* darstellung,
                                  bool zurDarstellung, IDefdatenSteuernummer* defdaten) const {
  // Returned before the line breaks are unified, so such a value stays unchanged to the byte.
  if (!format_ || format_->isNoValueValidation()) return std::string(wert);

  const DarstellungsEinstellungen einstellungen = erzeugeEinstellungen(darstellung);
  // Done before the check, so that a line break counts as one character: "A\r\nB" is checked and
  // converted as three characters, not four.
  const std::string text = replaceAll(wert, "\r\n", "\n");
  // On its way to the display the value is still in stored form, which no display setting applies to.
  const auto fehler = pruefeFormal(text, RtExternalIdentifier(getName(), {1, 1}, kKeinUsb),
                                   zurDarstellung ? erzeugeEinstellungen(nullptr) : einstellungen, defdaten);
  if (fehler) {
    throw FormalUngueltigException("Der Wert '" + text +
                                   "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *fehler);
  }
  // The caller's display settings apply here in both directions, even where the check above used
  // the default ones.
  return format_->konvertiereWert(text, einstellungen, zurDarstellung, defdaten);
}

}  // namespace torvelrules_46_0
