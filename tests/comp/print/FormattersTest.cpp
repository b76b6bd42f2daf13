/*
 * Checks what the formatter found under a format name makes of a field: the text to print and the
 * value for the Kennzahl. A test hands over a FieldData it built itself, or just a type and a
 * value, or a path whose value goes into the block and comes back through the data-set service
 * with the data type's settings. These routes meet in one format call on the fixture's format
 * state, so variables set there stay in force for the later expectations of a test.
 */
#include "comp/queltyxo2/print/formatters/FormatterRegistry.h"
#include "tests/comp/print/PrintTest.h"

namespace quelt::test {
namespace {

using print2::FieldData;
using testing::ElementsAre;
using testing::IsEmpty;

class FormattersTest : public PrintTest {
 protected:
  /// The printed text, a bar and the Kennzahl value.
  std::string format(const FieldData& item) {
    const auto& formatter =
        print2::businesslogic::formatter::FormatterRegistry::getInstance().getFormatter(item.formatName);
    // The print data pointer is null until a test has called open, directly or through
    // formatField, and some expectations below depend on that.
    const auto value = formatter.format({item, state, "2023", printDaten ? &*printDaten : nullptr});
    return value.text + '|' + value.kzWert;
  }

  std::string format(const char* type, const char* wert) {
    return format({.kennung = "/Feld", .wert = wert, .formatName = type, .predefinedType = type});
  }

  /// With all that decides the form taken from the data type.
  std::string formatField(const char* path, const char* wert) {
    // fill drops the fields of an earlier call, and open then replaces the print data and the
    // service, so service must not be used before open has run.
    fill({{path, wert}});
    open();
    return format(service->findField(path)->getData());
  }

  // Opened on the base class's state, so variables set here reach the formatters through it. As a
  // member of the derived class it is destroyed before that state.
  print2::FormatState::Context field{state};
};

TEST_F(FormattersTest, PrintsNumbersInGermanNotation) {
  // Without a point the digits count in the smallest unit: with two decimals, "5" is 0,05 and
  // "123456" is 1.234,56. With a point the value keeps its own decimals, so "12.5" becomes 12,5
  // and is not padded. The form ha/a/m splits off pairs from the right and fills up with zeros,
  // which turns 7 into 0/00/07.
  const struct {
    const char* wert;
    int decimals;
    const char* numberFormat;
    std::string text;
  } cases[] = {
      {"-1234567.89", 2, "", "-1.234.567,89"},
      {"123456", 2, "", "1.234,56"},
      {"12.5", 2, "", "12,5"},
      {"", 2, "", "0,00"},
      {"5", 2, "", "0,05"},
      {"-5", 2, "", "-0,05"},
      {"-50", 2, "", "-0,50"},
      {"-500", 2, "", "-5,00"},
      {"1234.5", 1, "", "1.234,5"},
      {"-123456", 0, "", "-123.456"},
      {"", 0, "", ""},
      {"123456", 0, "ha/a/m", "12/34/56"},
      {"7", 0, "ha/a/m", "0/00/07"},
  };
  for (const auto& [wert, decimals, numberFormat, text] : cases) {
    for (const char* type : {"Zahl", "GeldBetragMitCent", "GeldBetragOhneCent"}) {
      EXPECT_EQ(format({.wert = wert, .formatName = type, .numberFormat = numberFormat, .nachkommastellen = decimals}),
                text + '|' + text);
    }
  }
  // A year gets no grouping point, and its Kennzahl value stays empty.
  EXPECT_EQ(format({.wert = "2023", .formatName = "Zahl", .numberFormat = "JJJJ"}), "2023|");
}

TEST_F(FormattersTest, PrintsDatesByTheirFormat) {
  // Missing years come from the assessment year 2023. A value that does not fit its format, such
  // as "3" for TTMM or seven digits for JJJJMMTT, passes unchanged into both results.
  const std::array<const char*, 3> cases[] = {
      {"MM", "03", "03.2023|03.2023"},
      {"TTMM", "3112", "31.12.|"},
      {"TTMM", "3", "3|3"},
      {"TT.MM.", "31.12.", "31.12.2023|3112"},
      {"JJJJMMTT", "20231231", "31.12.2023|"},
      {"JJJJMMTT", "2023123", "2023123|2023123"},
      {"TT.MM.JJJJ", "31.12.2023", "31.12.2023|31122023"},
  };
  for (const auto& [dateFormat, wert, expected] : cases) {
    EXPECT_EQ(format({.wert = wert, .formatName = "Datum", .dateFormat = dateFormat}), expected);
  }
}

TEST_F(FormattersTest, ClipsTheRangesOfThreeFieldsToTheAssessmentYear) {
  // The printed text keeps the range as stored. For the Kennzahl, 01.07.2022-30.06.2023 begins
  // before 2023, so its start moves to 01.01. and the result is 0101 and 3006. A range wholly
  // outside the year gives keinWert. For another field, or a range that is not two dates, just the
  // digits remain.
  const std::array<std::string, 3> cases[] = {
      {"/A/0500703", "01.07.2022-30.06.2023", "01013006"},
      {"/A/0501903", "01.07.2023-30.06.2024", "01073112"},
      {"/A/0503903", "01.01.2024-31.12.2024", "keinWert"},
      {"/A/0503903", "01.01.2021-31.12.2022", "keinWert"},
      {"/A/0500704", "01.07.2022-30.06.2023", "0107202230062023"},
      {"/A/0500703", "01.07.2022--30.06.2023", "0107202230062023"},
      {"/A/0500703", "01.07.2022-TT.MM.JJJJ", "01072022"},
  };
  for (const auto& [kennung, wert, kzWert] : cases) {
    EXPECT_EQ(format({.kennung = kennung, .wert = wert, .formatName = "DatumBereich"}), wert + '|' + kzWert);
  }
}

TEST_F(FormattersTest, PutsYesAndNoIntoTheTemplatesTexts) {
  EXPECT_EQ(formatField("/Hof/Bio", "X"), "X|X");
  globals.setVariables({{"k_true_drucktext", "${wert} (= Ja)"},
                        {"k_false_drucktext", "${wert} (= Nein)"},
                        {"k_true_kennzahltext", "+${wert}"},
                        {"k_false_kennzahltext", "-${wert}"}});
  EXPECT_EQ(formatField("/Hof/Bio", "X"), "X (= Ja)|+X");
  EXPECT_EQ(formatField("/Hof/Pacht", "true"), "Ja|+true");
  EXPECT_EQ(formatField("/Hof/Pacht", "false"), "Nein|-false");

  // This makes "1" the yes value, so "2" counts as no. The templates set above still apply to
  // both.
  field.getVariables().setStringVariable("jaWert", "1");
  EXPECT_EQ(format("JaNein", "1"), "1 (= Ja)|+1");
  EXPECT_EQ(format("JaNein", "2"), "2 (= Nein)|-2");
}

TEST_F(FormattersTest, PrintsAnEnumerationsTextOnlyOnRequest) {
  // With this variable set, the key R prints as Roggen; the next test leaves it unset and gets R.
  // The Kennzahl value stays the key either way.
  field.getVariables().setStringVariable("oberflaechenwertDrucken", "");
  EXPECT_EQ(format("Enumeration", "R"), "R|R") << "without print data";
  EXPECT_EQ(formatField("/Hof/Hauptfrucht", "R"), "Roggen|R");
  EXPECT_EQ(formatField("/Hof/Acker/Boden", "Lehm"), "Lehm|Lehm");
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(FormattersTest, PrintsPredefinedTypes) {
  EXPECT_EQ(formatField("/Hof/Steuernummer", "123"), "StNr(123)|123");
  EXPECT_EQ(formatField("/Hof/Hauptfrucht", "R"), "R|R");
  // The formatField calls above have opened the print data, which gives the formatters the
  // FakePrintSupport. It refuses "?", so that number prints as stored, without a complaint.
  const std::array<const char*, 3> cases[] = {
      {"Steuernummer", "?", "?|?"},
      {"Bundessteuernummer", "123", "123|123"},
      {"EinheitswertAktenzeichen", "123", "EWAz(123)|123"},
      {"DATUM_MMJJ", "03.23", "03.23|0323"},
      {"Länderkürzel", "DE", "DE|DE"},
      {"EMail", "a@xn--mnchen-3ya.example", "a@münchen.example|a@xn--mnchen-3ya.example"},
  };
  for (const auto& [type, wert, expected] : cases) EXPECT_EQ(format(type, wert), expected);
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(FormattersTest, PrintsTheStoredValueAndComplainsWhenItCannotConvert) {
  // Nothing opens print data here, so converting the EinheitswertAktenzeichen "1" fails although
  // FakePrintSupport would accept it.
  const std::array<std::string, 3> cases[] = {
      {"Kennzeichen", "X", "4 Unbekanntes Feldformat: Kennzeichen. Es wird das Feldformat 'String' verwendet."},
      {"EinheitswertAktenzeichen", "1", "4 VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld /Feld"},
      {"EMail", "a@xn--!.example",
       "4 VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"a@xn--!.example\" in Feld /Feld fehlgeschlagen."},
      {"EMail", "a@xn--e1afmkfd.example",
       "3 VordefiniertFormatter: Die E-Mail-Addresse \"a@xn--e1afmkfd.example\" in Feld /Feld wird nicht dekodiert "
       "gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von VDM-ZulZeich beinhaltet."},
  };
  for (const auto& [type, wert, line] : cases) {
    EXPECT_EQ(format(type.c_str(), wert.c_str()), wert + '|' + wert);
    EXPECT_THAT(complaints(), ElementsAre(line));
  }
  // Unlike the two-argument format, this leaves predefinedType unset. The text still prints, but
  // the Kennzahl value is empty.
  EXPECT_EQ(format({.kennung = "/Feld", .wert = "1", .formatName = "IBAN"}), "1|");
  EXPECT_THAT(complaints(), ElementsAre("4 Illegales Feldformat für VordefiniertFormatter: /Feld"));
}

}  // namespace
}  // namespace quelt::test
