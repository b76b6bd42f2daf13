/*
 * Holds the constant table of the data type's fields, grouped by area, and hands it out as one
 * span. Field::all() walks the sections and their rows in the order written here and numbers them
 * from 0, so moving or inserting a row renumbers the fields after it. Rules find a row by its
 * name, which must be unique across all sections; an element that occurs in several areas
 * therefore carries a suffix such as _0, which Field::element() cuts off again. The table is
 * constexpr, so it is ready before any dynamic initialization that reads it.
 */
#include "generated/ustva_2023/model/FieldTable.h"

#include "generated/ustva_2023/model/Formats.h"

namespace quelt_ustva_2023 {
namespace {

// The captions that several kinds of declaration share.
constexpr std::string_view kKz09Caption =
    "Fünfstellige HerstellerID (Pflichtangabe wenn der zugehörige Kontext angegeben wird).";
// Kz23_0, Kz23_1 and Kz23_2 share this text, so an edit reaches three kinds of declaration at
// once. Adjacent literals are joined without a separator, which is why the first one ends in a
// space.
constexpr std::string_view kKz23Caption =
    "Über die Angaben in der Steueranmeldung hinaus sind weitere oder abweichende Angaben oder Sachverhalte zu "
    "berücksichtigen.";
// The same sentence as kKz23Caption without the closing full stop. The two literals are
// independent, so a new wording has to be entered in both, or the two captions of a Kz23 row drift
// apart.
constexpr std::string_view kKz23ScreenCaption =
    "Über die Angaben in der Steueranmeldung hinaus sind weitere oder abweichende Angaben oder Sachverhalte zu "
    "berücksichtigen";
// Serves the three Kz23_Begruendung rows, which set neither a screenCaption nor a kz. They belong
// to the Kz23 row before them, but nothing in the table links the two except their names and
// position.
constexpr std::string_view kKz23BegruendungCaption = "Ergänzende Angaben zur Steueranmeldung";
// Shared by Kz26_0 and Kz26_1. The hint to enter a "1" goes with the kJa format of both rows, so a
// change of that format would call for a new text here.
constexpr std::string_view kKz26Caption =
    "Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel wegen Verrechnungswünschen) für diesen "
    "Voranmeldungszeitraum widerrufen (falls ja, bitte eine \"1\" eintragen). Ein gegebenenfalls verbleibender "
    "Restbetrag ist gesondert zu entrichten.";
// Drops the hint about entering a "1" and otherwise repeats kKz26Caption word for word. The
// literals are broken at different places, so compare the joined sentences when changing either
// one.
constexpr std::string_view kKz26ScreenCaption =
    "Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel wegen Verrechnungswünschen) für diesen "
    "Voranmeldungszeitraum widerrufen. Ein gegebenenfalls verbleibender Restbetrag ist gesondert zu entrichten.";
// Shared by Kz29_0 and Kz29_1. The text covers two situations, a wish for offsetting and a refund
// that has been assigned, with a single kJa field, so the value alone does not tell which of them
// applies.
constexpr std::string_view kKz29Caption =
    "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (Teilen Sie bitte die "
    "Verrechnungswünsche dem Finanzamt gesondert mit).";
// Differs from kKz29Caption only in the parenthesis, which names the form to use where the other
// text just asks for separate notice. The inner quotation marks are typographic and need no
// backslash, unlike those in kKz26Caption.
constexpr std::string_view kKz29ScreenCaption =
    "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (Geben Sie bitte "
    "Verrechnungswünsche auf dem Formular „Sonstige Nachricht an das Finanzamt“ an).";

// clang-format off
constexpr FieldRow kAnmeldungssteuernRows[] = {
    {.name = "Erstellungsdatum", .format = kDatum, .mandatory = true, .eingefuegt = "E"},
};

// Apart from Erstellungsdatum, the four mandatory rows here are the only ones in the table.
// Strasse needs no suffix because the other areas call their element Str. PLZ_0 takes text(12)
// where the later areas use kPostleitzahl, and there is no AuslandsPLZ beside it. The designated
// initializers must keep the order in which FieldRow declares its members, or the row does not
// compile.
constexpr FieldRow kDatenLieferantRows[] = {
    {.name = "Name_0", .format = text(45), .mandatory = true, .eingefuegt = "E"},
    {.name = "Strasse", .format = text(30), .mandatory = true, .eingefuegt = "E"},
    {.name = "PLZ_0", .format = text(12), .mandatory = true, .eingefuegt = "E"},
    {.name = "Ort_0", .format = text(30), .mandatory = true, .eingefuegt = "E"},
    {.name = "Telefon_0", .format = text(20), .eingefuegt = "E"},
    {.name = "Email_0", .format = text(70), .eingefuegt = "E"},
};

// Has the same 19 elements as kUnternehmerRows, with equal order, formats and captions; only the
// suffixes differ, so a change to one list should be checked against the other. A suffix counts
// the uses of one element, not of the area: it is Name_1 but Vorname_0, because
// kDatenLieferantRows already has a Name and no Vorname.
constexpr FieldRow kBeraterRows[] = {
    {.name = "Bezeichnung_0", .format = text(50), .caption = "Bezeichnung"},
    {.name = "Name_1", .format = text(60), .caption = "Name"},
    {.name = "Vorname_0", .format = text(30), .caption = "Vorname"},
    {.name = "Namensvorsatz_0", .format = text(20), .caption = "Namensvorsatz"},
    {.name = "Namenszusatz_0", .format = text(20), .caption = "Namenszusatz"},
    {.name = "Str_0", .format = text(33), .caption = "Straße"},
    {.name = "Hausnummer_0", .format = kHausnummer, .caption = "Hausnummer"},
    {.name = "HNrZusatz_0", .format = text(15), .caption = "Hausnummernzusatz"},
    {.name = "AnschriftenZusatz_0", .format = text(40), .caption = "Anschriftenzusatz"},
    {.name = "Ort_1", .format = text(34), .caption = "Ort"},
    {.name = "PLZ_1", .format = kPostleitzahl, .caption = "Postleitzahl"},
    {.name = "AuslandsPLZ_0", .format = text(13), .caption = "Postleitzahl (Ausland)"},
    {.name = "Land_0", .format = text(20), .caption = "Land (falls Anschrift im Ausland)", .screenCaption = "Land"},
    {.name = "PostfachOrt_0", .format = text(34), .caption = "Ort (Postfach)"},
    {.name = "Postfach_0", .format = text(10), .caption = "Postfach"},
    {.name = "PostfachPLZ_0", .format = kPostleitzahl, .caption = "Postfachpostleitzahl"},
    {.name = "GKPLZ_0", .format = kPostleitzahl, .caption = "Großkundenpostleitzahl"},
    {.name = "Telefon_1", .format = text(20), .caption = "Telefon"},
    {.name = "Email_1", .format = text(70), .caption = "E-Mail"},
};

// MandantenNr and Bearbeiterkennzeichen occur in no other area and so go without a suffix. Adding
// either element elsewhere would require a distinct name there, since a lookup by name returns the
// first match and would hide the second.
constexpr FieldRow kMandantRows[] = {
    {.name = "Name_2", .format = text(60), .eingefuegt = "E"},
    {.name = "Vorname_1", .format = text(30), .eingefuegt = "E"},
    {.name = "MandantenNr", .format = text(60), .eingefuegt = "E"},
    {.name = "Bearbeiterkennzeichen", .format = text(20), .eingefuegt = "E"},
};

// These fields start at number 30, after 1 + 6 + 19 + 4 earlier rows. In rules only the digit
// separates them from the fields of kBeraterRows, and the step is not constant: Ort_1 becomes
// Ort_2, but Vorname_0 becomes Vorname_2, because Vorname_1 belongs to kMandantRows.
constexpr FieldRow kUnternehmerRows[] = {
    {.name = "Bezeichnung_1", .format = text(50), .caption = "Bezeichnung"},
    {.name = "Name_3", .format = text(60), .caption = "Name"},
    {.name = "Vorname_2", .format = text(30), .caption = "Vorname"},
    {.name = "Namensvorsatz_1", .format = text(20), .caption = "Namensvorsatz"},
    {.name = "Namenszusatz_1", .format = text(20), .caption = "Namenszusatz"},
    {.name = "Str_1", .format = text(33), .caption = "Straße"},
    {.name = "Hausnummer_1", .format = kHausnummer, .caption = "Hausnummer"},
    {.name = "HNrZusatz_1", .format = text(15), .caption = "Hausnummernzusatz"},
    {.name = "AnschriftenZusatz_1", .format = text(40), .caption = "Anschriftenzusatz"},
    {.name = "Ort_2", .format = text(34), .caption = "Ort"},
    {.name = "PLZ_2", .format = kPostleitzahl, .caption = "Postleitzahl"},
    {.name = "AuslandsPLZ_1", .format = text(13), .caption = "Postleitzahl (Ausland)"},
    {.name = "Land_1", .format = text(20), .caption = "Land (falls Anschrift im Ausland)", .screenCaption = "Land"},
    {.name = "PostfachOrt_1", .format = text(34), .caption = "Ort (Postfach)"},
    {.name = "Postfach_1", .format = text(10), .caption = "Postfach"},
    {.name = "PostfachPLZ_1", .format = kPostleitzahl, .caption = "Postfachpostleitzahl"},
    {.name = "GKPLZ_1", .format = kPostleitzahl, .caption = "Großkundenpostleitzahl"},
    {.name = "Telefon_2", .format = text(20), .caption = "Telefon"},
    {.name = "Email_2", .format = text(70), .caption = "E-Mail"},
};

// Turnover and tax bases use kEuro, tax and input tax kEuroCent. A base and its tax entered side
// by side share a line: 35/36, 46/47, 73/74, 76/80, 84/85, 94/96 and 95/98. Captions are not
// unique: Kz81 and Kz89 both read 19 percent and differ by line, 12 and 24. Some captions quote
// lines, so renumbering means editing them too: Kz50 names 12 to 17, the lines of Kz81, Kz86,
// Kz87, Kz35/36, Kz77 and Kz76/80; Kz37 names 37, 41 and 42, those of Kz66, Kz63 and Kz59.
constexpr FieldRow kVoranmeldungRows[] = {
    {.name = "Jahr_2", .format = kJahr, .caption = "Jahr"},
    {.name = "Zeitraum", .format = kZeitraum, .caption = "Zeitraum"},
    {.name = "Steuernummer_2", .format = kSteuernummer, .caption = "Steuernummer"},
    {.name = "Kz09_2", .format = kHerstellerId, .eingefuegt = "E", .kz = "9", .caption = kKz09Caption},
    {.name = "Kz10_1", .format = kJa, .eingefuegt = "S", .line = "10", .kz = "10", .caption = "Berichtigte Anmeldung"},
    {.name = "Kz21", .format = kEuro, .line = "34", .kz = "21",
     .caption = "Nicht steuerbare sonstige Leistungen gemäß § 18b Satz 1 Nummer 2 UStG"},
    {.name = "Kz22", .format = kJa, .eingefuegt = "S", .line = "11", .kz = "22", .caption = "Belege"},
    {.name = "Kz23_2", .format = kJa, .line = "54", .kz = "23",
     .caption = kKz23Caption,
     .screenCaption = kKz23ScreenCaption},
    {.name = "Kz23_Begruendung_2", .format = text(180), .line = "55", .caption = kKz23BegruendungCaption},
    {.name = "Kz26_1", .format = kJa, .line = "53", .kz = "26",
     .caption = kKz26Caption,
     .screenCaption = kKz26ScreenCaption},
    {.name = "Kz29_1", .format = kJa, .line = "52", .kz = "29",
     .caption = kKz29Caption,
     .screenCaption = kKz29ScreenCaption},
    {.name = "Kz35", .format = kEuro, .line = "15", .kz = "35",
     .caption = "zu anderen Steuersätzen (Bemessungsgrundlage)"},
    {.name = "Kz36", .format = kEuroCent, .line = "15", .kz = "36", .caption = "zu anderen Steuersätzen (Steuer)"},
    {.name = "Kz37", .format = kEuroCentOhneVorzeichen, .line = "51", .kz = "37",
     .caption = "Minderung der abziehbaren Vorsteuerbeträge (in der Zeile 37 aus Rechnungen von anderen Unternehmen "
                "(§ 15 Absatz 1 Satz 1 Nummer 1 UStG) sowie in den Zeilen 41 und 42 enthalten)"},
    {.name = "Kz39", .format = kEuroCentOhneVorzeichen, .line = "48", .kz = "39",
     .caption = "Abzug der festgesetzten Sondervorauszahlung für Dauerfristverlängerung (in der Regel nur in der "
                "letzten Voranmeldung des Besteuerungszeitraums auszufüllen)"},
    {.name = "Kz41", .format = kEuro, .line = "18", .kz = "41",
     .caption = "Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) an Abnehmer mit "
                "Umsatzsteuer-Identifikationsnummer"},
    {.name = "Kz42", .format = kEuro, .line = "32", .kz = "42",
     .caption = "Lieferungen des ersten Abnehmers bei innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG)"},
    {.name = "Kz43", .format = kEuro, .line = "21", .kz = "43",
     .caption = "Weitere steuerfreie Umsätze mit Vorsteuerabzug (zum Beispiel Ausfuhrlieferungen, Umsätze nach § 4 "
                "Nummer 2 bis 7 UStG)"},
    {.name = "Kz44", .format = kEuro, .line = "19", .kz = "44",
     .caption = "Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer Fahrzeuge an Abnehmer ohne "
                "Umsatzsteuer-Identifikationsnummer"},
    {.name = "Kz45", .format = kEuro, .line = "35", .kz = "45",
     .caption = "Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)"},
    {.name = "Kz46", .format = kEuro, .line = "29", .kz = "46",
     .caption = "Sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen Gemeinschaftsgebiet ansässigen "
                "Unternehmers (§ 13b Absatz 1 UStG) (Bemessungsgrundlage)"},
    {.name = "Kz47", .format = kEuroCent, .line = "29", .kz = "47",
     .caption = "Sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen Gemeinschaftsgebiet ansässigen "
                "Unternehmers (§ 13b Absatz 1 UStG) (Steuer)"},
    {.name = "Kz48", .format = kEuro, .line = "22", .kz = "48",
     .caption = "Steuerfreie Umsätze ohne Vorsteuerabzug (zum Beispiel Umsätze nach § 4 Nummer 8 bis 29 UStG)"},
    {.name = "Kz49", .format = kEuro, .line = "20", .kz = "49",
     .caption = "Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer Fahrzeuge außerhalb eines "
                "Unternehmens (§ 2a UStG)"},
    {.name = "Kz50", .format = kEuroOhneVorzeichen, .line = "50", .kz = "50",
     .caption = "Minderung der Bemessungsgrundlage (in den Zeilen 12 bis 17 enthalten)"},
    {.name = "Kz59", .format = kEuroCent, .line = "42", .kz = "59",
     .caption = "Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines Unternehmens "
                "(§ 2a UStG) sowie von Kleinunternehmern im Sinne des § 19 Absatz 1 UStG (§ 15 Absatz 4a UStG)"},
    {.name = "Kz60", .format = kEuro, .line = "33", .kz = "60",
     .caption = "Steuerpflichtige Umsätze des leistenden Unternehmers, für die der Leistungsempfänger die Steuer nach "
                "§ 13b Absatz 5 UStG schuldet"},
    {.name = "Kz61", .format = kEuroCent, .line = "38", .kz = "61",
     .caption = "Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen (§ 15 Absatz 1 Satz 1 "
                "Nummer 3 UStG)"},
    {.name = "Kz62", .format = kEuroCent, .line = "39", .kz = "62",
     .caption = "Entstandene Einfuhrumsatzsteuer (§ 15 Absatz 1 Satz 1 Nummer 2 UStG)"},
    {.name = "Kz63", .format = kEuroCent, .line = "41", .kz = "63",
     .caption = "Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind (§ 23a UStG)"},
    {.name = "Kz64", .format = kEuroCent, .line = "43", .kz = "64",
     .caption = "Berichtigung des Vorsteuerabzugs (§ 15a UStG)"},
    {.name = "Kz65", .format = kEuroCent, .line = "45", .kz = "65",
     .caption = "Steuer infolge des Wechsels der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen und "
                "ähnlichem wegen Steuersatzänderung"},
    {.name = "Kz66", .format = kEuroCent, .line = "37", .kz = "66",
     .caption = "Vorsteuerbeträge aus Rechnungen von anderen Unternehmern (§ 15 Absatz 1 Satz 1 Nummer 1 UStG), aus "
                "Leistungen im Sinne des § 13a Absatz 1 Nummer 6 UStG (§ 15 Absatz 1 Satz 1 Nummer 5 UStG) und aus "
                "innergemeinschaftlichen Dreiecksgeschäften (§ 25b Absatz 5 UStG)"},
    {.name = "Kz67", .format = kEuroCent, .line = "40", .kz = "67",
     .caption = "Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 Absatz 1 Satz 1 Nummer 4 UStG)"},
    {.name = "Kz69", .format = kEuroCent, .line = "46", .kz = "69",
     .caption = "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG) sowie "
                "Steuerbeträge, die nach § 6a Absatz 4 Satz 2, § 17 Absatz 1 Satz 7, § 25b Absatz 2 UStG oder von "
                "einem Auslagerer oder Lagerhalter nach § 13a Absatz 1 Nummer 6 UStG geschuldet werden"},
    {.name = "Kz73", .format = kEuro, .line = "30", .kz = "73",
     .caption = "Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG) (Bemessungsgrundlage)"},
    {.name = "Kz74", .format = kEuroCent, .line = "30", .kz = "74",
     .caption = "Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG) (Steuer)"},
    {.name = "Kz76", .format = kEuro, .line = "17", .kz = "76",
     .caption = "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und "
                "alkoholische Flüssigkeiten, zum Beispiel Wein) (Bemessungsgrundlage)"},
    {.name = "Kz77", .format = kEuro, .line = "16", .kz = "77",
     .caption = "Lieferungen land- und forstwirtschaftlicher Betriebe nach § 24 UStG an Abnehmer mit "
                "Umsatzsteuer-Identifikationsnummer"},
    {.name = "Kz80", .format = kEuroCent, .line = "17", .kz = "80",
     .caption = "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und "
                "alkoholische Flüssigkeiten, zum Beispiel Wein) (Steuer)"},
    {.name = "Kz81", .format = kEuro, .line = "12", .kz = "81", .caption = "zum Steuersatz von 19 Prozent"},
    {.name = "Kz83", .format = kEuroCent, .line = "49", .kz = "83",
     .caption = "Verbleibende Umsatzsteuer-Vorauszahlung beziehungsweise verbleibender Überschuss"},
    {.name = "Kz84", .format = kEuro, .line = "31", .kz = "84",
     .caption = "Andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG) (Bemessungsgrundlage)"},
    {.name = "Kz85", .format = kEuroCent, .line = "31", .kz = "85",
     .caption = "Andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG) (Steuer)"},
    {.name = "Kz86", .format = kEuro, .line = "13", .kz = "86", .caption = "zum Steuersatz von 7 Prozent"},
    {.name = "Kz87", .format = kEuro, .line = "14", .kz = "87", .caption = "zum Steuersatz von 0 Prozent"},
    {.name = "Kz89", .format = kEuro, .line = "24", .kz = "89", .caption = "zum Steuersatz von 19 Prozent"},
    {.name = "Kz91", .format = kEuro, .line = "23", .kz = "91",
     .caption = "Steuerfreie innergemeinschaftliche Erwerbe von bestimmten Gegenständen und Anlagegold (§§ 4b und 25c "
                "UStG)"},
    {.name = "Kz93", .format = kEuro, .line = "25", .kz = "93", .caption = "zum Steuersatz von 7 Prozent"},
    {.name = "Kz90", .format = kEuro, .line = "26", .kz = "90", .caption = "zum Steuersatz von 0 Prozent"},
    {.name = "Kz94", .format = kEuro, .line = "28", .kz = "94",
     .caption = "neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum "
                "allgemeinen Steuersatz (Bemessungsgrundlage)"},
    {.name = "Kz95", .format = kEuro, .line = "27", .kz = "95",
     .caption = "zu anderen Steuersätzen (Bemessungsgrundlage)"},
    {.name = "Kz96", .format = kEuroCent, .line = "28", .kz = "96",
     .caption = "neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum "
                "allgemeinen Steuersatz (Steuer)"},
    {.name = "Kz98", .format = kEuroCent, .line = "27", .kz = "98", .caption = "zu anderen Steuersätzen (Steuer)"},
};

constexpr FieldRow kDauerfristverlaengerungRows[] = {
    {.name = "Jahr_0", .format = kJahr, .caption = "Jahr"},
    {.name = "Steuernummer_0", .format = kSteuernummer, .caption = "Steuernummer"},
    {.name = "Kz09_0", .format = kHerstellerId, .line = "5", .kz = "9", .caption = kKz09Caption},
    {.name = "Kz23_0", .format = kJa, .line = "11", .kz = "23",
     .caption = kKz23Caption,
     .screenCaption = kKz23ScreenCaption},
    {.name = "Kz23_Begruendung_0", .format = text(180), .line = "11", .caption = kKz23BegruendungCaption},
};

constexpr FieldRow kSondervorauszahlungRows[] = {
    {.name = "Jahr_1", .format = kJahr, .caption = "Jahr"},
    {.name = "Steuernummer_1", .format = kSteuernummer, .caption = "Steuernummer"},
    {.name = "Kz09_1", .format = kHerstellerId, .line = "5", .kz = "9", .caption = kKz09Caption},
    {.name = "Kz10_0", .format = kJa, .line = "6", .kz = "10", .caption = "Berichtigte Anmeldung"},
    {.name = "Kz23_1", .format = kJa, .line = "11", .kz = "23",
     .caption = kKz23Caption,
     .screenCaption = kKz23ScreenCaption},
    {.name = "Kz23_Begruendung_1", .format = text(180), .line = "11", .caption = kKz23BegruendungCaption},
    {.name = "Kz26_0", .format = kJa, .line = "10", .kz = "26",
     .caption = kKz26Caption,
     .screenCaption = kKz26ScreenCaption},
    {.name = "Kz29_0", .format = kJa, .line = "9", .kz = "29",
     .caption = kKz29Caption,
     .screenCaption = kKz29ScreenCaption},
    {.name = "Kz38", .format = kEuroOhneVorzeichen, .line = "8", .kz = "38",
     .caption = "Summe der verbleibenden Umsatzsteuer-Vorauszahlungen zuzüglich der zu berücksichtigenden "
                "Sondervorauszahlung für das Kalenderjahr 2022; davon 1/11 = Sondervorauszahlung 2023",
     .screenCaption = "Davon 1/11 = Sondervorauszahlung 2023"},
};

// The last row of the table, number 117 of 118 fields counted from 0. A row appended after it
// leaves the existing numbers as they are, while one added to an earlier section shifts this one.
constexpr FieldRow kTVQRows[] = {
    {.name = "Transferaufgabe", .format = text(89), .eingefuegt = "J", .caption = "Transferaufgabe"},
};
// clang-format on

constexpr FieldSection kSections[] = {
    {kAnmeldungssteuern, kAnmeldungssteuernRows},
    {kDatenLieferant, kDatenLieferantRows},
    {kBerater, kBeraterRows},
    {kMandant, kMandantRows},
    {kUnternehmer, kUnternehmerRows},
    {kVoranmeldung, kVoranmeldungRows},
    {kDauerfristverlaengerung, kDauerfristverlaengerungRows},
    {kSondervorauszahlung, kSondervorauszahlungRows},
    {kTVQ, kTVQRows},
};

}  // namespace

// The span refers to static storage, so callers may keep the addresses of rows, as Field does. A
// row array takes effect only through its entry in kSections, whose order follows kAreas.
// kSteuerfall has no entry because it holds containers and no fields of its own; its fields() is
// therefore empty, and looking up any element in it throws.
std::span<const FieldSection> fieldTable() { return kSections; }

}  // namespace quelt_ustva_2023
