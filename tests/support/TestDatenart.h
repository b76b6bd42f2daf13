#pragma once

#include <memory>

#include "runtime/data/meta/MetaDatenartVZApp.h"
#include "tests/support/TestDaten.h"

// A small made-up data type, a farm's harvest report for 2023, with all that UStVA lacks. A field's unique name is its
// element name. [n] is the greatest index where that is not 1; the number at the left is the field's.
//
//      /Hof
//   0    Name            text, at most 30 characters; mandatory; Sb/Kz 11/1
//   1    Gruendung       date "dd.MM.yyyy"
//   2    Uebergabe       date "dd.MM.yyyy" whose day and month may be unknown ("00.00.2023")
//   3    Saison          date range "dd.MM.yyyy-dd.MM.yyyy"
//   4    Bio             yes: "X"
//   5    Pacht           yes/no: "true", "false"
//   6    Umsatz          money, 9 digits and 2 decimal places, signed
//   7    Steuernummer    predefined type
//   8    Telefon[3]      text, at most 20 characters
//   9    Notiz           text, at most 200 characters, with line breaks; transient
//  10    Lageplan        text whose value is not validated
//        Acker[5]        sorted by Flaeche descending, then by Kennung
//  11      Kennung       text, at most 10 characters; mandatory within its form
//  12      Flaeche       number, 4 digits and up to 2 decimal places, unsigned
//  13      Boden         open enumeration: Lehm, Sand; at most 20 characters
//  14      Nutzung       date range, as Saison
//          Ernte[4]      sorted by Tag
//  15        Tag         date "dd.MM.yyyy"
//  16        Menge       whole number, 6 digits, signed
//  17        Erloes      money, as Umsatz
//        Lager[3]        index field: Frucht
//  18      Frucht        closed enumeration (below), default value "W"
//  19      Bestand       whole number, as Menge; Sb/Kz by Frucht: 20/101 for W, 20/102 for R, 20/103 for K
//  20      Wert          money, as Umsatz
//  21    Hauptfrucht     closed enumeration (below), no default value
//      /Anlage           a form of up to 9 copies (Usb)
//  22    Nummer          whole number, as Menge
//  23    Titel           text, at most 30 characters; mandatory within its form
//        Posten[3]
//  24      Betrag        money, as Umsatz
//
// The closed enumeration:   key   shown as    "Gruppe"    "Einheit"
//                           W     Weizen      Getreide    dt
//                           R     Roggen      Getreide    dt
//                           K     Kartoffel   Hackfrucht  t
//
// Rule records, with message id, kind, error field and references (0 is every row):
//   /Hof/Name_Pflichtfeld           1001  Fehler   Name     Name[1,1]
//   /Hof/Acker/Flaeche_fehlt        1002  Fehler   Flaeche  Flaeche[1,0,1], Menge[1,0,0,1]
//   /Hof/Lager/Bestand_Weizen       1003  Hinweis  Bestand  Bestand[1,-4,1] where Frucht is "W"
//   /Hof/Lager/Bestand_Hauptfrucht  1004  Hinweis  Bestand  Bestand[1,-4,1] where Frucht is the value of Hauptfrucht
//   /Anlage/Titel_fehlt             1005  Fehler   Titel    Titel[1,1], Betrag[1,0,1], in any copy (Usb 0)
//
// "Anwendung" is "test", "Datenart" "Ernte", "Version" "1.0" and the decimal separator '.'. As TXML the forms lie below
// the root element "Erntemeldung" in the namespace "http://quelt.example/test/ernte/v1". Values may hold line breaks,
// printable ASCII, U+00A1 to U+00FF and the euro sign. The models have no TXML reader or writer.

namespace quelt::test {

enum class Variante {
  kStandard,
  /// The copies of /Anlage are numbered by the value of Nummer.
  kUsbIndexFeld,
  /// "PfadDV" is false.
  kHModell,
  /// /Anlage occurs up to three times in each copy, with Titel as its index field.
  kWiederholteAnlage,
  /// The enumeration of Hauptfrucht comes from a table, and files its keys by "Gruppe".
  kFruchtTabelle,
};

/// The data type's tables, for a test that alters them before it builds a model of its own.
struct TestTabellen {
  explicit TestTabellen(Variante variante = Variante::kStandard);

  /// The record with this unique name, or this path. Both throw `std::out_of_range` for an unknown one.
  torvelrules_46_0::MetaFeldDaten& getFeld(std::string_view uniqueName);
  torvelrules_46_0::MetaContainerDaten& getContainer(std::string_view pfad);

  std::unique_ptr<torvelrules_46_0::MetaDatenartVZApp> build() const;

  torvelrules_46_0::MetaDatenartDaten datenart;
  std::vector<torvelrules_46_0::MetaContainerDaten> container;
  std::vector<torvelrules_46_0::MetaFeldDaten> felder;
  std::vector<torvelrules_46_0::MetaRegelDaten> regeln;
  const torvelrules_46_0::ITableCache* tableCache = nullptr;
};

/// The model that all tests share.
const torvelrules_46_0::MetaDatenartVZApp& testDatenart(Variante variante = Variante::kStandard);

inline const torvelrules_46_0::IMetaDataValidierung& testMeta(Variante variante = Variante::kStandard) {
  return testDatenart(variante).getMetaDataValidierung();
}

}  // namespace quelt::test
