#include "tests/support/TestDatenart.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/text/Paths.h"
#include "tests/support/TableCaches.h"

namespace quelt::test {

using namespace torvelrules_46_0;

namespace {

constexpr MetaSortKriteriumDaten kAckerOrdnung[] = {{"Flaeche", SortOrder::kDescending}, {"Kennung"}};
constexpr MetaSortKriteriumDaten kErnteOrdnung[] = {{"Tag"}};
constexpr MetaSortInfoDaten kSortInfo[] = {{"/Hof/Acker", kAckerOrdnung}, {"/Hof/Acker/Ernte", kErnteOrdnung}};

constexpr MetaDatenartDaten kDatenart = {
    .trVersion = "46.0.1",
    .sortInfo = kSortInfo,
    .datenart = "Ernte",
    .langName = "Erntemeldung",
    .vz = 2023,
    .jahr = 2023,
    .anwendung = "test",
    .version = "1.0",
    .vzBasiert = true,
    .rootElementName = "Erntemeldung",
    .schemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://quelt.example/test/ernte/v1",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "http://quelt.example/test/anhaenge/v1",
};

constexpr MetaContainerDaten kContainer[] = {
    {.pfadName = "/Hof"},
    {.pfadName = "/Hof/Acker", .maxIndex = 5},
    {.pfadName = "/Hof/Acker/Ernte", .maxIndex = 4},
    {.pfadName = "/Hof/Lager", .maxIndex = 3, .indexFelder = "Frucht"},
    {.pfadName = "/Anlage", .maxUsb = 9},
    {.pfadName = "/Anlage/Posten", .maxIndex = 3},
};

constexpr MetaFormatStringDaten text(int maxLaenge, bool zeilenumbruch = false) {
  return {.maxLaenge = maxLaenge, .anzeigeMaxLaenge = maxLaenge, .zeilenumbruchErlaubt = zeilenumbruch};
}

constexpr MetaFormatZahlDaten kGeld = {.vorzeichenErlaubt = true,
                                       .vorkommastellen = 9,
                                       .nachkommastellen = 2,
                                       .anzeigeMinLaenge = 4,
                                       .maxLaenge = 13,
                                       .anzeigeMaxLaenge = 13,
                                       .geldbetrag = true};
constexpr MetaFormatZahlDaten kGanzzahl = {
    .vorzeichenErlaubt = true, .vorkommastellen = 6, .maxLaenge = 7, .anzeigeMaxLaenge = 7};
constexpr MetaFormatZahlDaten kHektar = {
    .vorkommastellen = 4, .nachkommastellen = 0, .maxNachkommastellen = 2, .maxLaenge = 7, .anzeigeMaxLaenge = 7};
constexpr MetaFormatDatumDaten kDatum = {"dd.MM.yyyy", true};
constexpr MetaFormatDatumDaten kTeilDatum = {"dd.MM.yyyy", true, Teilbekanntheit::kMonatOptional};
constexpr MetaFormatDatumBereichDaten kZeitraum = {"dd.MM.yyyy", true, "-"};

constexpr std::string_view kBoeden[] = {"Lehm", "Sand"};
constexpr std::string_view kFruechte[] = {"W", "R", "K"};
constexpr std::string_view kFruchtNamen[] = {"Weizen", "Roggen", "Kartoffel"};
constexpr std::string_view kFruchtSpalten[] = {"Gruppe", "Einheit"};
constexpr std::string_view kFruchtZellen[] = {"Getreide", "dt", "Getreide", "dt", "Hackfrucht", "t"};

constexpr MetaFormatEnumerationDaten frucht(std::string_view standardwert) {
  return {"Im Feld '$Feld$' steht keine Frucht.", kFruechte, kFruchtNamen, kFruchtSpalten, kFruchtZellen, standardwert};
}

constexpr unsigned kUeberall[] = {0};
constexpr MetaSbKzDaten kNameSbKz[] = {{.sb = "11", .kz = "1"}};
constexpr MetaSbKzDaten kBestandSbKz[] = {{{1}, "20", "101"}, {{2}, "20", "102"}, {{3}, "20", "103"}};

// Numbers and unique names follow from the order and the paths.
constexpr MetaFeldDaten kFelder[] = {
    {.vordruckPflicht = kUeberall,
     .pflicht = kUeberall,
     .pfadName = "/Hof/Name",
     .pflichtKennung = true,
     .format = text(30),
     .vordruckZeilennummer = "1",
     .druckText = "Name des Hofes",
     .explicitlyMandatory = true,
     .sbKz = kNameSbKz},
    {.pfadName = "/Hof/Gruendung", .format = kDatum},
    {.pfadName = "/Hof/Uebergabe", .format = kTeilDatum},
    {.pfadName = "/Hof/Saison", .format = kZeitraum},
    {.pfadName = "/Hof/Bio", .format = MetaFormatJaDaten{"X"}},
    {.pfadName = "/Hof/Pacht", .format = MetaFormatJaNeinDaten{"true", "false"}},
    {.pfadName = "/Hof/Umsatz", .format = kGeld},
    {.pfadName = "/Hof/Steuernummer", .format = MetaFormatVordefiniertDaten{13, 13, "Steuernummer"}},
    {.pfadName = "/Hof/Telefon", .maxZeile = 3, .format = text(20)},
    {.pfadName = "/Hof/Notiz", .format = text(200, true), .transientField = true},
    {.pfadName = "/Hof/Lageplan", .format = MetaFormatStringDaten{.noValueValidation = true}},
    {.vordruckPflicht = kUeberall, .pfadName = "/Hof/Acker/Kennung", .format = text(10)},
    {.pfadName = "/Hof/Acker/Flaeche", .format = kHektar},
    {.pfadName = "/Hof/Acker/Boden", .format = MetaFormatOffeneEnumerationDaten{20, kBoeden}},
    {.pfadName = "/Hof/Acker/Nutzung", .format = kZeitraum},
    {.pfadName = "/Hof/Acker/Ernte/Tag", .format = kDatum},
    {.pfadName = "/Hof/Acker/Ernte/Menge", .format = kGanzzahl},
    {.pfadName = "/Hof/Acker/Ernte/Erloes", .format = kGeld},
    {.pfadName = "/Hof/Lager/Frucht", .format = frucht("W"), .indexField = true},
    {.pfadName = "/Hof/Lager/Bestand",
     .format = kGanzzahl,
     .indexFieldRequired4SbKzQuery = "Frucht",
     .sbKz = kBestandSbKz},
    {.pfadName = "/Hof/Lager/Wert", .format = kGeld},
    {.pfadName = "/Hof/Hauptfrucht", .format = frucht("")},
    {.pfadName = "/Anlage/Nummer", .format = kGanzzahl},
    {.vordruckPflicht = kUeberall, .pfadName = "/Anlage/Titel", .format = text(30)},
    {.pfadName = "/Anlage/Posten/Betrag", .format = kGeld},
};

constexpr MetaRegelRefDaten kHauptfrucht = {21, "1,1"};
constexpr MetaRegelRefDaten kNameRefs[] = {{0, "1,1"}};
constexpr MetaRegelRefDaten kFlaecheRefs[] = {{12, "1,0,1"}, {16, "1,0,0,1"}};
constexpr MetaRegelRefDaten kWeizenRefs[] = {{19, "1,-4,1", kKeinUsb, "W"}};
constexpr MetaRegelRefDaten kHauptfruchtRefs[] = {{19, "1,-4,1", kKeinUsb, "", &kHauptfrucht}};
constexpr MetaRegelRefDaten kTitelRefs[] = {{23, "1,1", kJederIndex}, {24, "1,0,1", kJederIndex}};

constexpr MetaRegelDaten kRegeln[] = {
    {"Name_Pflichtfeld", "/Hof/Name_Pflichtfeld", "1001", "Der Name fehlt.", "Fehler", kNameRefs, "/Hof/Name"},
    {"Flaeche_fehlt", "/Hof/Acker/Flaeche_fehlt", "1002", "Die Fläche fehlt.", "Fehler", kFlaecheRefs, "Flaeche"},
    {"Bestand_Weizen", "/Hof/Lager/Bestand_Weizen", "1003", "Kein Weizen.", "Hinweis", kWeizenRefs, "Bestand"},
    {"Bestand_Hauptfrucht", "/Hof/Lager/Bestand_Hauptfrucht", "1004", "Die Hauptfrucht ist nicht auf Lager.", "Hinweis",
     kHauptfruchtRefs, "Bestand"},
    {"Titel_fehlt", "/Anlage/Titel_fehlt", "1005", "Der Titel fehlt.", "Fehler", kTitelRefs, "Titel"},
};

Zeichensatz erlaubteZeichen() {
  Zeichensatz zeichen;
  for (char16_t c = u' '; c <= u'~'; ++c) zeichen.set(c);
  for (char16_t c = u'¡'; c <= u'ÿ'; ++c) zeichen.set(c);
  return zeichen.set(u'\n').set(u'\r').set(u'€');
}

template <typename Record>
Record& findRecord(std::vector<Record>& records, std::string_view Record::*column, std::string_view wanted) {
  const auto record = std::ranges::find(records, wanted, column);
  if (record == records.end()) throw std::out_of_range("No record for " + std::string(wanted));
  return *record;
}

}  // namespace

TestTabellen::TestTabellen(Variante variante)
    : datenart(kDatenart),
      container(std::begin(kContainer), std::end(kContainer)),
      felder(std::begin(kFelder), std::end(kFelder)),
      regeln(std::begin(kRegeln), std::end(kRegeln)) {
  for (int nummer = 0; MetaFeldDaten & feld : felder) {
    feld.nummer = nummer++;
    feld.uniqueName = lastPathElement(feld.pfadName);
  }
  if (variante == Variante::kUsbIndexFeld) getContainer("/Anlage").usbIndexFeld = "/Anlage/Nummer";
  if (variante == Variante::kHModell) datenart.pfadDv = false;
  if (variante == Variante::kWiederholteAnlage) {
    getContainer("/Anlage").maxIndex = 3;
    getContainer("/Anlage").indexFelder = "Titel";
    getFeld("Titel").indexField = true;
  }
  if (variante == Variante::kFruchtTabelle) {
    static const ITableCache kCache = cacheOf("Frucht;Gruppe\nW;Getreide\nR;Getreide\nK;Hackfrucht\n");
    tableCache = &kCache;
    getFeld("Hauptfrucht").format = MetaFormatTabellenEnumerationDaten{
        .tabelle = "T", .schluesselSpalte = "Frucht", .kategorieSpalten = std::span(kFruchtSpalten).first(1)};
  }
}

MetaFeldDaten& TestTabellen::getFeld(std::string_view uniqueName) {
  return findRecord(felder, &MetaFeldDaten::uniqueName, uniqueName);
}

MetaContainerDaten& TestTabellen::getContainer(std::string_view pfad) {
  return findRecord(container, &MetaContainerDaten::pfadName, pfad);
}

std::unique_ptr<MetaDatenartVZApp> TestTabellen::build() const {
  auto modell = std::make_unique<MetaDatenartVZApp>(datenart, felder, regeln, container, tableCache);
  modell->getMetaDataValidierung().setErlaubteZeichen(erlaubteZeichen());
  return modell;
}

const MetaDatenartVZApp& testDatenart(Variante variante) {
  static const std::unique_ptr<MetaDatenartVZApp> kModelle[] = {
      TestTabellen(Variante::kStandard).build(), TestTabellen(Variante::kUsbIndexFeld).build(),
      TestTabellen(Variante::kHModell).build(), TestTabellen(Variante::kWiederholteAnlage).build(),
      TestTabellen(Variante::kFruchtTabelle).build()};
  return *kModelle[static_cast<int>(variante)];
}

}  // namespace quelt::test
