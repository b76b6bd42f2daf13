/*
 * Exercises PrintDaten on a small block and a test data type: describing fields, finding them by
 * path or name, turning enumeration keys into texts, and iterating over the occurrences in print
 * order. Most tests fill the block, open it and query the result. Those about row numbers and the
 * Usb change the tables first, and printedRows builds a fresh data type from them before it
 * iterates, so each call sees the current tables and block.
 */
#include <stdexcept>
#include <typeinfo>

#include "comp/queltyxo2/data/IdentifierTexts.h"
#include "tests/comp/print/PrintTest.h"

namespace quelt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using yxo2::YXOIdentifier;

class PrintDatenTest : public PrintTest {
 protected:
  /// One row of the group for each value that is not null.
  void addRows(const std::string& path, std::initializer_list<const char*> values) {
    // Null values advance the row too, so {nullptr, "Ost"} fills row 2 and leaves row 1 without
    // the field. A later call for the same path overwrites the rows it names and keeps the others.
    int row = 0;
    for (const char* value : values) {
      ++row;
      if (value != nullptr) block.setWert(YXOIdentifier(path, {1, row, 1}), value);
    }
  }

  /// Each occurrence as "Name[row]=value", with any Usb behind an '@'.
  std::vector<std::string> printedRows() {
    // Kept in a member because PrintDaten gets the address of the data type and uses it after open
    // has returned.
    datenart = tables.build();
    std::vector<std::string> rows;
    for (auto entry = open(*datenart).createIterator(); entry->hasNext(); entry->next()) {
      const auto& identifier = dynamic_cast<const YXOIdentifier&>(entry->getIdentifier());
      const std::string usb = yxo2::usbText(identifier.getUsb());
      // The second index is the row of the group; at throws std::out_of_range when an occurrence
      // has fewer than two.
      rows.push_back(yxo2::letztesPfadsegment(identifier) + '[' + std::to_string(identifier.getIndizes().at(1)) +
                     "]=" + entry->getWert() + (usb.empty() ? "" : '@' + usb));
    }
    return rows;
  }

  TestTabellen tables;
  std::unique_ptr<rules::MetaDatenartVZApp> datenart;
};

TEST_F(PrintDatenTest, DescribesFieldsByTheDataType) {
  tables.getFeld("Umsatz").sonderdruck = "fett";
  tables.getFeld("Umsatz").ersteSeiteFeld = true;
  datenart = tables.build();
  const yxo2::PrintDaten& daten = open(*datenart);
  // Joins the answers with bars. The number of decimals is -1 for a known field that has none set,
  // but 0 where the data type does not know the field.
  const auto describe = [&daten](const char* path) {
    const YXOIdentifier feld(path, true);
    return daten.getFeldtyp(feld) + '|' + daten.getFormat(feld) + '|' + daten.getSonderdruck(feld) + '|' +
           std::to_string(daten.getNachkommastellen(feld)) + '|' + daten.getSachbereich(feld) + '|' +
           daten.getKennzahl(feld) + (daten.isErsteSeiteFeld(feld) ? "|first" : "");
  };
  EXPECT_EQ(describe("/Hof/Name"), "String|||-1|11|1");
  EXPECT_EQ(describe("/Hof/Gruendung"), "Datum|TT.MM.JJJJ||-1||");
  EXPECT_EQ(describe("/Hof/Umsatz"), "GeldBetragMitCent||fett|2|||first");
  EXPECT_EQ(describe("/_Intern/Marke"), "|||0||");
  EXPECT_THAT(complaints(), IsEmpty());

  // The answers equal those for /_Intern/Marke, but this field is also warned about. The
  // complaints call above emptied the log, so the warning must stem from here.
  EXPECT_EQ(describe("/Hof/Fremd"), "|||0||");
  EXPECT_THAT(complaints(), testing::Contains("3 Meta-Informationen zum Feld /Hof/Fremd nicht gefunden"));
}

TEST_F(PrintDatenTest, TakesTheKennzahlOfARowFromItsIndexField) {
  // K is stored in row 1 but has place 3 in the enumeration, so the identifier below asks for row
  // 3.
  addRows("/Hof/Lager/Frucht", {"K"});
  yxo2::PrintDaten& daten = open();
  const YXOIdentifier bestand("/Hof/Lager/Bestand", {1, 3, 1});
  EXPECT_EQ(daten.getSachbereich(bestand), "20");
  EXPECT_EQ(daten.getKennzahl(bestand), "103");
  EXPECT_EQ(daten.getKennzahl(YXOIdentifier("/Hof/Lager/Bestand", std::vector{1})), "");

  daten.setSbKzIgnoriert(true);
  EXPECT_EQ(daten.getSachbereich(bestand) + daten.getKennzahl(bestand), "");
}

TEST_F(PrintDatenTest, FindsOnlyTheFirstOccurrenceByPath) {
  fill({{"/Hof/Bio", "X"}, {"/Hof/Name", "Lindenhof"}});
  addRows("/Hof/Acker/Kennung", {nullptr, "Ost"});
  const yxo2::PrintDaten& daten = open();
  EXPECT_TRUE(daten.hasFeld("/Hof/Name"));
  // Kennung exists just in row 2, so its path has no first occurrence. A bare name is not accepted
  // by this data type, even though /Hof/Name is filled.
  for (const char* path : {"/Hof/Acker/Kennung", "Name", ""}) {
    EXPECT_FALSE(daten.hasFeld(path)) << path;
    EXPECT_EQ(daten.createIteratorAt(path), nullptr) << path;
  }

  const auto entry = daten.createIteratorAt("/Hof/Bio");
  EXPECT_EQ(daten.getPfadText(entry->getIdentifier()), "/Block/Hof[1]/Bio[1]");
  entry->next();
  EXPECT_EQ(daten.getWert(entry->getIdentifier()), "Lindenhof");
  EXPECT_EQ(daten.getPfadName("Name"), std::nullopt);
}

TEST_F(PrintDatenTest, GoesByNamesWhereTheDataTypeDoes) {
  block.setWert(YXOIdentifier("Name", false), "Lindenhof");
  const yxo2::PrintDaten& daten = open(testDatenart(Variante::kHModell));
  EXPECT_TRUE(daten.hasFeld("Name"));
  EXPECT_EQ(daten.getPfadName("Menge"), "/Hof/Acker/Ernte/Menge");
  EXPECT_EQ(daten.getPfadName("Fremd"), std::nullopt);
}

TEST_F(PrintDatenTest, ShowsAnEnumerationKeyAsItsText) {
  const yxo2::PrintDaten& daten = open();
  EXPECT_EQ(daten.getEnumerationText("/Hof/Hauptfrucht", "R"), "Roggen");
  EXPECT_EQ(daten.getEnumerationText("/Hof/Hauptfrucht", "Z"), "Z");
  EXPECT_EQ(daten.getEnumerationText("/Hof/Name", "R"), "R");
  // The whole log is compared because complaints would drop the line of level 2.
  EXPECT_THAT(log, ElementsAre("3 Schluesselwert 'Z' ist fuer /Hof/Hauptfrucht nicht definiert",
                               "2 Oberflaechenwert konnte nicht bestimmt werden, Feldname: /Hof/Name"));
}

TEST_F(PrintDatenTest, NumbersRowsByThePlaceInTheEnumerationAndFillsInItsDefault) {
  // K has place 3, so stored row 1 prints as row 3 and takes its Bestand 10 along. Row 2 has a
  // Bestand but no Frucht; it gets the default W and with it row 1. Z ends up in row 4, where it
  // is stored. Acker has no index field here and keeps its order.
  addRows("/Hof/Lager/Frucht", {"K", nullptr, nullptr, "Z"});
  addRows("/Hof/Lager/Bestand", {"10", "20", nullptr, "40"});
  addRows("/Hof/Acker/Kennung", {"West", "Ost"});
  const auto expected = ElementsAre("Kennung[1]=West", "Kennung[2]=Ost", "Bestand[1]=20", "Bestand[3]=10",
                                    "Bestand[4]=40", "Frucht[1]=W", "Frucht[3]=K", "Frucht[4]=Z");
  EXPECT_THAT(printedRows(), expected);
  EXPECT_THAT(printedRows(), expected) << "a second print";
}

TEST_F(PrintDatenTest, NumbersRowsByTheOrderOfTextsOrNumbers) {
  tables.getContainer("/Hof/Acker").indexFelder = "Kennung";
  // As texts, "20" sorts before "3". Both rows with 20 become row 1 and show up once, yet both
  // count, so 3 gets row 3. Menge belongs to stored row 1 and moves with it.
  addRows("/Hof/Acker/Kennung", {"3", "20", "20"});
  block.setWert(YXOIdentifier("/Hof/Acker/Ernte/Menge", {1, 1, 2, 1}), "5");
  EXPECT_THAT(printedRows(), ElementsAre("Menge[3]=5", "Kennung[1]=20", "Kennung[3]=3"));

  // Flaeche is compared by number, so 3 comes before 20.
  tables.getContainer("/Hof/Acker").indexFelder = "Flaeche";
  fill({});
  addRows("/Hof/Acker/Flaeche", {"20", "3"});
  EXPECT_THAT(printedRows(), ElementsAre("Flaeche[1]=3", "Flaeche[2]=20"));

  // This replaces row 1, while row 2 still holds 3. The mix of a decimal and a whole number ends
  // in std::bad_cast.
  addRows("/Hof/Acker/Flaeche", {"2.5"});
  EXPECT_THROW(printedRows(), std::bad_cast);
}

TEST_F(PrintDatenTest, TakesTheUsbFromTheIndexValueOrElseFromALevel) {
  tables.getContainer("/Hof/Acker").indexFelder = "Kennung";
  // Levels count from zero: level 1 of Betrag is its row, hence Usb 2. For the index field Kennung
  // the value itself decides: "7" gives Usb 7, while "7a" gives none and is printed first.
  tables.getFeld("Kennung").hierarchyLevel4UsbMapping = 0;
  tables.getFeld("Betrag").hierarchyLevel4UsbMapping = 1;
  addRows("/Hof/Acker/Kennung", {"7", "7a"});
  addRows("/Anlage/Posten/Betrag", {nullptr, "1.00"});
  EXPECT_THAT(printedRows(), ElementsAre("Betrag[2]=1.00@2", "Kennung[2]=7a", "Kennung[1]=7@7"));
}

TEST_F(PrintDatenTest, RefusesAnOccurrenceWithTooFewIndexes) {
  block.setWert(YXOIdentifier("/Hof/Lager/Bestand", std::vector{1}), "10");
  EXPECT_THROW(printedRows(), std::out_of_range);

  fill({{"/Hof/Name", "Lindenhof"}});
  // Level 2 needs a third index, but the first occurrence of /Hof/Name has two.
  tables.getFeld("Name").hierarchyLevel4UsbMapping = 2;
  EXPECT_THROW(printedRows(), std::out_of_range);
}

}  // namespace
}  // namespace quelt::test
