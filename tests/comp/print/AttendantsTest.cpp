/*
 * Calls the print attendants and the print conditions directly on one shared format state and
 * checks the variables they set and the complaints they log. process() gives each field a local
 * variable scope of its own, while the begin calls write to the scope around it, which is how the
 * start of a block reaches the first field after it. fill() and open() supply the block's values
 * and the data-set service, and tests that leave open() out check how the code copes without it.
 * complaints() answers only what was logged since its last call.
 */
#include "comp/queltyxo2/print/attendants/BasicIteratorAttendant.h"
#include "comp/queltyxo2/print/attendants/Bedingungen.h"
#include "comp/queltyxo2/print/attendants/PropertyPublisherAttendant.h"
#include "host/api/print/Names.h"
#include "tests/comp/print/PrintTest.h"

namespace quelt::test {
namespace {

using print2::DataField;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Context = print2::FormatState::Context;

class AttendantsTest : public PrintTest {
 protected:
  /// What the attendant sets in a context of the field's own.
  Texts process(print2::IteratorAttendant& attendant, const DataField& field) {
    // The scope lasts as long as this object, so it needs a name, and the texts must be read
    // before the return ends it.
    const Context context(state);
    attendant.processField(state, field);
    return textsOf(context.getVariables());
  }

  const DataField plainField{{.kennung = "/Feld", .wert = "03", .formatName = "Datum", .dateFormat = "MM"}};
  print2::BasicIteratorAttendant basic;
  print2::PropertyPublisherAttendant publisher;
};

TEST_F(AttendantsTest, SetsTheFormattedValueAndAnyKennzahl) {
  fill({{"/Hof/Lager/Bestand", "-12000"}});
  open();
  // Supplies the year for the month-only field further down: 03 under the pattern MM becomes
  // 03.2023.
  globals.setStringVariable("export.meta.veranlagungszeitraum", "2023");
  EXPECT_EQ(process(basic, *service->findField("/Hof/Lager/Bestand")), (Texts{{"feld.sbkey", "99"},
                                                                              {"feld.sb", "20"},
                                                                              {"feld.kz", "101"},
                                                                              {"feld.wert", "-12.000"},
                                                                              {"feld.kzwert", "-12.000"}}));
  // Without a Kennzahl the field leaves feld.sb, feld.kz and feld.kzwert unset rather than empty.
  EXPECT_EQ(process(basic, plainField), (Texts{{"feld.sbkey", "99"}, {"feld.wert", "03.2023"}}));
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(AttendantsTest, SpacesOnlyTheFirstFieldOfABlockOrRow) {
  open();
  // This outer scope keeps what the begin calls set. The first processField() clears
  // setzeAbstandVorErstemFeld here rather than in its own scope, so the second field gets no
  // distance and the final check finds 0.
  const Context context(state);
  basic.beginVordruck(state, print2::IteratorAttendant::Vordruck("Ernte"), 2);
  basic.beginUntersachbereich(state, 7);
  basic.beginBlock(state);
  EXPECT_EQ(process(basic, plainField)["haru.platzDavor"], "5");
  EXPECT_EQ(process(basic, plainField)["haru.platzDavor"], "");

  globals.setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
  basic.beginMzi(state, 3);
  EXPECT_EQ(process(basic, plainField)["haru.platzDavor"], "2");
  EXPECT_EQ(textsOf(context.getVariables()), (Texts{{"vordrucknr", "2"},
                                                    {"vordruck.name", "Ernte"},
                                                    {"untersachbereich.aktuellerUSB", "7"},
                                                    {"mzibereich.aktuellerMZI", "3"},
                                                    {"setzeAbstandVorErstemFeld", "0"}}));
}

TEST_F(AttendantsTest, SkipsWhatTheEngineDoesNotOffer) {
  // No scope has been opened yet, so there is nowhere to put local variables; the three calls end
  // in two complaints and no exception.
  basic.processField(state, plainField);
  basic.beginMzi(state, 1);
  publisher.processField(state, plainField);
  EXPECT_THAT(
      complaints(),
      ElementsAre("4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                  "4 Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!"));

  // Neither an enclosing context nor a data-set service.
  globals.setIntVariable("setzeAbstandVorErstemFeld", 1);
  // No year can be found, so the month is followed by a bare dot.
  EXPECT_EQ(process(basic, plainField)["feld.wert"], "03.");
  EXPECT_THAT(complaints(),
              ElementsAre(HasSubstr("nicht auffinden"), "4 DataSetService nicht gefunden - wird ignoriert"));

  // A field of another class and a DataItemDataField with a null item end the same way: no
  // variables and one complaint each.
  EXPECT_THAT(process(publisher, plainField), IsEmpty());
  EXPECT_THAT(process(publisher, print2::DataItemDataField({}, nullptr)), IsEmpty());
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("keine DataItem"), HasSubstr("keine DataItem")));
}

TEST_F(AttendantsTest, PublishesEveryPropertyOfAField) {
  const yxo2::YXOIdentifier telefon("/Hof/Telefon", {1, 3});
  block.setWert(telefon, "0815");
  open();
  publisher.setConfiguration({{"exportModus", "Mapping"}});
  // Comes after setConfiguration() and before the first field. The case of the mode does not
  // matter: Mapping here and MAPPING in the next test both select the mapped names.
  publisher.beginIteration(state);
  // Index 1 comes out as feld.lfdnrvordruck and feld.index.1, index 3 as feld.mzi and
  // feld.index.2, and feld.wert.laenge 4 is the length of 0815.
  EXPECT_EQ(process(publisher, *service->createField(telefon)),
            (Texts{{"feld.kennung", "/Hof/Telefon"},
                   {"feld.kennzahl", ""},
                   {"feld.kennzahlIgnoriert", "1"},
                   {"feld.lfdnrvordruck", "1"},
                   {"feld.mzi", "3"},
                   {"feld.sachbereich", ""},
                   {"feld.sonderdruck", ""},
                   {"feld.untersachbereich", "-2"},
                   {"feld.wert", "0815"},
                   {"feld.wert.laenge", "4"},
                   {"feld.format", ""},
                   {"feld.anzahlNachkommastellen", "-1"},
                   {"feld.index.1", "1"},
                   {"feld.index.2", "3"},
                   {"feld.feldformat.wird.nicht.exportiert", "String"},
                   {"feld.ersteSeiteFeld.wird.nicht.exportiert", "0"}}));
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(AttendantsTest, PublishesAForeignPropertyOnlyUnderItsOwnName) {
  // Here farbe has a value but no mapped name, and wert has no value. Passing through exports
  // farbe and skips wert; mapping exports neither.
  const std::vector<print2::DataItemProperty> properties = {{"farbe", "rot"}, {"wert", {}}};
  const print2::DataItemDataField field({}, std::make_unique<print2::DataItem>("/Feld", properties));
  publisher.setConfiguration({{"exportModus", "DURCHREICHEN"}});
  publisher.beginIteration(state);
  EXPECT_EQ(process(publisher, field), (Texts{{"farbe", "rot"}}));
  EXPECT_THAT(complaints(), ElementsAre("3 Property nicht exportiert: wert"));

  publisher.setConfiguration({{"exportModus", "MAPPING"}});
  publisher.beginIteration(state);
  EXPECT_THAT(process(publisher, field), IsEmpty());
  EXPECT_EQ(complaints().at(0),
            "4 Fehlende Information, worunter die Property [farbe] veroeffentlicht werden soll - wird ignoriert");
}

TEST_F(AttendantsTest, TheConditionsChooseAtMostOneNote) {
  // A null pointer means that the variable is not set. Print modes 1 and 3 lead to the preview
  // note. Mode 2 leads to the other one, which also needs a signed return and is the answer when
  // no print mode is set. Server mode and document type FZD suppress both, while an unknown or
  // missing operating mode is treated like client, at the price of two complaints.
  const struct {
    const char* operatingMode;
    const char* printMode;
    const char* isSigned;
    const char* documentType;
    bool preview;
    bool ownRecords;
    std::size_t complaints;
  } cases[] = {
      {"client", "1", "ja", nullptr, true, false, 0},    {"client", "3", nullptr, "KEeU", true, false, 0},
      {"client", "2", "ja", nullptr, false, true, 0},    {"client", nullptr, "ja", nullptr, false, true, 0},
      {"client", "2", "nein", nullptr, false, false, 0}, {"client", "2", nullptr, nullptr, false, false, 2},
      {"server", "1", "ja", nullptr, false, false, 0},   {"server", "2", "ja", nullptr, false, false, 0},
      {"client", "1", "ja", "FZD", false, false, 0},     {"client", "2", "ja", "FZD", false, false, 0},
      {"unbekannt", "1", "ja", nullptr, true, false, 2}, {nullptr, "2", "ja", nullptr, false, true, 2},
  };
  open();
  for (const auto& row : cases) {
    // Gives the index of the row, which works only because row is a reference into the array.
    SCOPED_TRACE(&row - cases);
    // Clears what the previous row set, so a null entry really leaves its variable unset.
    globals = print2::FormatStateVariables();
    const auto set = [this](std::string_view name, const char* value) {
      if (value != nullptr) globals.setStringVariable(name, value);
    };
    set("export.queltprint.betriebsmodus", row.operatingMode);
    set(print2::getQUELTPRINT2_CONTEXT_PRINT_MODE(), row.printMode);
    set("export.steuerfall.istSigniert", row.isSigned);
    set("export.dokument.typ", row.documentType);
    EXPECT_EQ(print2::Bedingung_istVorschau().evaluate(state), row.preview);
    EXPECT_EQ(print2::Bedingung_nichtFuerFABestimmt().evaluate(state), row.ownRecords);
    // Asked after both evaluations, so the number covers the two conditions together.
    EXPECT_EQ(complaints().size(), row.complaints);
  }
}

TEST_F(AttendantsTest, NoConditionHoldsWithoutVariablesOrService) {
  // Print mode 1 would otherwise call for a preview, so both refusals come from the state: the
  // first has no variable store, the second no service.
  globals.setIntVariable(print2::getQUELTPRINT2_CONTEXT_PRINT_MODE(), 1);
  StateWithoutVariables bare;
  EXPECT_FALSE(print2::Bedingung_istVorschau().evaluate(bare));
  EXPECT_FALSE(print2::Bedingung_istVorschau().evaluate(state));
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("Gueltigkeitsbereich 1"), HasSubstr("nicht auffinden - Bedingung")));
}

}  // namespace
}  // namespace quelt::test
