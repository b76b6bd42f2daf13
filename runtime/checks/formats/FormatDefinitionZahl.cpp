#include "runtime/checks/formats/FormatDefinitionZahl.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "runtime/base/interfaces/IMetaDataValidierung.h"
#include "runtime/base/text/Strings.h"
#include "runtime/checks/catalogue/Reporting.h"
#include "runtime/checks/formats/CommonChecks.h"
#include "runtime/checks/formats/ZahlFehler.h"

namespace torvelrules_46_0 {
namespace {

using namespace zahl_fehler;

constexpr int kMaxZiffern = 15;
constexpr int kCentStellen = 2;

std::string_view feldtypOf(const MetaFormatZahlDaten& daten) {
  if (!daten.geldbetrag) return feldtyp::kZahl;
  return daten.nachkommastellen == 0 ? feldtyp::kGeldBetragOhneCent : feldtyp::kGeldBetragMitCent;
}

}  // namespace

/// A well-formed number, taken apart.
struct FormatDefinitionZahl::Ziffern {
  /// Nothing unless the text is an optional sign, digits, and optionally the separator with further digits.
  static std::optional<Ziffern> lies(std::string_view text, char trenner) {
    Ziffern zahl{.plus = text.starts_with('+'), .minus = text.starts_with('-')};
    if (zahl.plus || zahl.minus) text.remove_prefix(1);

    const std::size_t position = text.find(trenner);
    zahl.vorkomma = text.substr(0, position);
    if (!isDigits(zahl.vorkomma)) return std::nullopt;
    if (position == std::string_view::npos) return zahl;

    zahl.nachkomma = text.substr(position + 1);
    if (!isDigits(zahl.nachkomma)) return std::nullopt;
    return zahl;
  }

  bool isNull() const {
    return vorkomma.find_first_not_of('0') == std::string_view::npos &&
           nachkomma.find_first_not_of('0') == std::string_view::npos;
  }

  bool plus;
  bool minus;
  std::string_view vorkomma;
  std::string_view nachkomma;
};

FormatDefinitionZahl::FormatDefinitionZahl(const MetaFormatZahlDaten& daten)
    : IFormatDefinition(FormatTyp::kZahl, feldtypOf(daten)),
      istZahl_(!daten.geldbetrag),
      vorzeichenErlaubt_(daten.vorzeichenErlaubt),
      nullErlaubt_(daten.nullErlaubt),
      fuehrendeNullenErlaubt_(daten.fuehrendeNullenErlaubt),
      vorkommastellen_(daten.vorkommastellen),
      nachkommastellen_(daten.nachkommastellen),
      maxNachkommastellen_(daten.maxNachkommastellen),
      minLaenge_(daten.minLaenge),
      maxLaenge_(daten.maxLaenge) {
  if (maxNachkommastellen_ > 0 && nachkommastellen_ > maxNachkommastellen_) {
    throw std::runtime_error("Das Zahlformat verlangt mehr Nachkommastellen, als es erlaubt.");
  }
  const int mindestStellen = std::max(nachkommastellen_, 0);
  if (maxNachkommastellen_ > 0) nachkommastellen_ = mindestStellen;
  if (hatFesteNachkommastellen()) nullen_.assign(nachkommastellen_, '0');
  if (!daten.minWert.empty()) minWert_ = {std::string(daten.minWert), RationalNumber(daten.minWert)};
  if (!daten.maxWert.empty()) maxWert_ = {std::string(daten.maxWert), RationalNumber(daten.maxWert)};

  using namespace format_parameter;
  setLaengenParameter(daten.anzeigeMinLaenge, daten.anzeigeMaxLaenge);
  if (vorkommastellen_ != kKeineVorgabe) setParameter(kVorkommastellen, vorkommastellen_);
  setParameter(kNachkommastellen, mindestStellen);
  setParameter(kMaxNachkommastellen, maxNachkommastellen_ == kKeineVorgabe ? mindestStellen : maxNachkommastellen_);
  setParameter(kFuehrendeNullen, fuehrendeNullenErlaubt_);
  setParameter(kNullErlaubt, nullErlaubt_);
  setParameter(kVorzeichen, vorzeichenErlaubt_);
}

FormalErgebnis FormatDefinitionZahl::validate(const FeldwertInfo& info, const IMetaDataValidierung& /*meta*/) const {
  const ZahlFehler* fehler = findeFehler(info.wert, info.darstellung.getDezimalTrenner());
  return fehler == nullptr ? FormalErgebnis::kGueltig : melde(*fehler, info);
}

const ZahlFehler* FormatDefinitionZahl::findeFehler(std::string_view wert, char trenner) const {
  const std::optional<Ziffern> zahl = Ziffern::lies(wert, trenner);
  if (!zahl) return &kUngueltigeZeichen;
  if (zahl->plus) return &kMitPlus;
  if (zahl->vorkomma.size() + zahl->nachkomma.size() > kMaxZiffern) return &kZuvieleZiffern;
  if (const ZahlFehler* fehler = pruefeVorzeichen(*zahl)) return fehler;
  if (const ZahlFehler* fehler = pruefeStellen(*zahl)) return fehler;
  if (!nullErlaubt_ && zahl->isNull()) return &kIstNull;
  if (!fuehrendeNullenErlaubt_ && zahl->vorkomma.size() > 1 && zahl->vorkomma.front() == '0') {
    return &kHatFuehrendeNullen;
  }
  return pruefeGroesse(wert);
}

const ZahlFehler* FormatDefinitionZahl::pruefeVorzeichen(const Ziffern& zahl) const {
  if (!zahl.minus) return nullptr;
  if (vorzeichenErlaubt_) return nullErlaubt_ && zahl.isNull() ? &kNullMitVorzeichen : nullptr;
  return !istZahl_ && !nullErlaubt_ && zahl.isNull() ? &kIstNull : &kMitVorzeichen;
}

const ZahlFehler* FormatDefinitionZahl::pruefeStellen(const Ziffern& zahl) const {
  const auto stellen = std::ssize(zahl.nachkomma);
  if (isGanzzahlig() && stellen > 0) return &kHatDezimalTrenner;
  if (nachkommastellen_ > 0 && stellen == 0) return &kOhneDezimalTrenner;

  const int hoechstens = hatFesteNachkommastellen() ? nachkommastellen_ : maxNachkommastellen_;
  if (hoechstens > 0 && (stellen < nachkommastellen_ || stellen > hoechstens)) return &kFalscheNachkommastellen;
  if (vorkommastellen_ >= 0 && std::ssize(zahl.vorkomma) > vorkommastellen_) return &kZuvieleVorkommastellen;
  return nullptr;
}

const ZahlFehler* FormatDefinitionZahl::pruefeGroesse(std::string_view wert) const {
  if (std::ssize(wert) < minLaenge_) return &kZuKurz;
  if (maxLaenge_ != kKeineVorgabe && std::ssize(wert) > maxLaenge_) return &kZuLang;
  if (minWert_ && RationalNumber(wert) < minWert_->wert) return &kZuKlein;
  if (maxWert_ && RationalNumber(wert) > maxWert_->wert) return &kZuGross;
  return nullptr;
}

RuntimeFormalErrorEnum FormatDefinitionZahl::getFehlerId(const ZahlFehler& fehler) const {
  if (!istZahl_) return (nachkommastellen_ == kCentStellen ? fehler.mitCent : fehler.ohneCent).fuer(vorzeichenErlaubt_);

  if (&fehler == &kZuvieleVorkommastellen && isGanzzahlig()) {
    return vorzeichenErlaubt_ ? kZahlStellenMitVorzeichen : kZahlStellen;
  }
  if (fehler.zahl.ohneVorzeichen == kZahlFormat && !hatFesteNachkommastellen()) {
    if (isGanzzahlig()) return kZahlNichtGanzzahlig;
    return maxNachkommastellen_ > 0 ? kZahlNachkommastellenVonBis : kZahlKeineZahl;
  }
  return fehler.zahl.fuer(vorzeichenErlaubt_);
}

FormalErgebnis FormatDefinitionZahl::melde(const ZahlFehler& fehler, const FeldwertInfo& info) const {
  const char trenner = info.darstellung.getDezimalTrenner();
  const auto angezeigt = [trenner](const std::optional<Grenze>& grenze) {
    return grenze ? replaceChar(grenze->text, '.', trenner) : std::string();
  };
  return meldeFormalenFehler(
      fehler.errorKey, getFehlerId(fehler), info,
      {{"<decimalSeparator>", std::string_view(&trenner, 1)},
       {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
       {"<zeros>", nullen_},
       {"<numberOfDecimalPlaces>", std::to_string(nachkommastellen_)},
       {"<maxNumberOfDecimalPlaces>", std::to_string(maxNachkommastellen_)},
       {"<numberOfDigitsBeforeDecimalPoint>", std::to_string(vorkommastellen_)},
       {kMinLengthPlatzhalter, std::to_string(minLaenge_)},
       {kMaxLengthPlatzhalter, std::to_string(&fehler == &kZuvieleZiffern ? kMaxZiffern : maxLaenge_)},
       {"<minValue>", angezeigt(minWert_)},
       {"<maxValue>", angezeigt(maxWert_)}});
}

std::string FormatDefinitionZahl::konvertiereWert(std::string_view wert, const DarstellungsEinstellungen& darstellung,
                                                  bool zurAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
  if (!darstellung.isDezimalTrennerGesetzt()) return std::string(wert);
  const char gespeichert = darstellung.getStandardDezimalTrenner();
  const char angezeigt = darstellung.getDezimalTrenner();
  return zurAnzeige ? replaceChar(wert, gespeichert, angezeigt) : replaceChar(wert, angezeigt, gespeichert);
}

int FormatDefinitionZahl::vergleicheWerte(std::string_view a, std::string_view b) const {
  return vergleiche(RationalNumber(a), RationalNumber(b));
}

std::string FormatDefinitionZahl::getNullWert(const IMetaDataValidierung& meta,
                                              const DarstellungsInformation& information) const {
  if (nullen_.empty()) return "0";
  const DarstellungsEinstellungen darstellung(meta.getDezimaltrenner(), information, meta.getVZJahr());
  return std::string{'0', darstellung.getDezimalTrenner()} + nullen_;
}

}  // namespace torvelrules_46_0
