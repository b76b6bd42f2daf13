/*
 * Verifies tax numbers of 13 digits and converts them between the internal form and the entry form
 * with @ and a numeric state prefix. The prefix picks a state entry in the definitions, which
 * supplies the check digit procedure, the exclusions and the split into groups. Tests run in a
 * fixed order of shape, office, district, exclusion and check digit, and the first failure gives
 * the id. The later tests put the same verifier behind a format and a predefined type, where a
 * caller's setting decides which form is accepted.
 */
#include <gmock/gmock.h>

#include "runtime/checks/formats/FormatDefinitionVordefiniert.h"
#include "runtime/checks/verifiers/SteuernummerVerifier.h"
#include "tests/support/FakeDefdatenSteuernummer.h"
#include "tests/support/FormatProbe.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::FormatProbe;
using testing::ElementsAre;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

class Steuernummer : public testing::Test {
 protected:
  int verify(std::string_view wert) { return static_cast<int>(verifier.verify(wert, &defdaten)); }

  const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstance();
  // GoogleTest builds a new fixture for each test, so a test may change these definitions without
  // affecting the others. The verifier, in contrast, is one shared instance.
  quelt::test::FakeDefdatenSteuernummer defdaten;
};

TEST_F(Steuernummer, EachProcedureAcceptsExactlyOneCheckDigit) {
  // Each entry is a number without its last digit, followed by the one digit that completes it. An
  // empty second part means that none of the ten digits does.
  const std::pair<std::string, std::string> cases[] = {
      {"918108151234", "2"}, {"918108151237", "9"}, {"918108151230", "0"},  // 11er
      {"918108151239", ""},                                                 // 11er, would need a 10
      {"513308151231", "9"}, {"513308151238", "0"},                         // NRW
      {"272208151230", "3"}, {"272208151231", "8"}, {"272208151234", "2"},  // modified 11er
      {"286608151231", "7"}, {"286608151232", "6"}, {"286608151235", "0"},  // 2er
  };
  for (const auto& [rumpf, pruefziffer] : cases) {
    for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
      // The braces build a string of one character, which never equals the empty string, so for
      // such an entry 1005 is expected ten times.
      EXPECT_EQ(verify(rumpf + ziffer), std::string{ziffer} == pruefziffer ? 0 : 1005) << rumpf << ziffer;
    }
  }
}

TEST_F(Steuernummer, TestsShapeOfficeDistrictAndExclusionsInThatOrder) {
  // "9182000012342" has an unknown office and district 000 and gives 1002, so the office comes
  // first. "9181181512342" fails by shape because its fifth digit must be 0. District 0001 in
  // "5133000012340" is not zero, so that number gets as far as the check digit.
  const std::pair<std::string_view, int> cases[] = {
      {"", 1001},
      {"918108151234", 1001},
      {"91810815123420", 1001},
      {"9181181512342", 1001},
      {"918108151234x", 1001},
      {"9182000012342", 1002},
      {"9181000012342", 1003},
      {"5133000002342", 1003},
      {"5133000012340", 1005},  // a district of four digits
      {"9181099912303", 1004},
  };
  for (const auto& [wert, id] : cases) EXPECT_EQ(verify(wert), id) << wert;

  EXPECT_EQ(verify("5133081512342"), 0);
  // The district passed on has four digits for this prefix, 8151, where others have three. The
  // office goes along as a full number with its prefix.
  EXPECT_THAT(defdaten.letzteAnfrage, ElementsAre(51, 5133, 8151));

  // Thirteen zeros are valid even without definitions, and the shape is tested before definitions
  // are needed, so neither call may touch the null pointer.
  EXPECT_EQ(verifier.verify("0000000000000", nullptr), FeldtypFehlerId::kGueltig);
  EXPECT_EQ(verifier.verify("0000100000000", nullptr), FeldtypFehlerId::kSteuernummerForm);
}

TEST_F(Steuernummer, ChecksRelatedNumbersByTheirOwnShape) {
  // The caller brings the pattern for the shape and its own verdict on the office; false for the
  // latter gives 1002.
  const auto pruefe = [&](std::string_view wert, std::string_view muster, bool finanzamtGueltig = true) {
    return static_cast<int>(verifier.pruefeSteuernummer(wert, &defdaten, Pattern(muster), finanzamtGueltig));
  };
  EXPECT_EQ(pruefe("9116081512303", "91160[0-9]{8}"), 0);
  // A pattern without groups leaves the office unknown, passed on as -1. The groups (..)(..) in
  // the next call yield 91 and 16, hence 9116.
  EXPECT_THAT(defdaten.letzteAnfrage, ElementsAre(91, -1, 815));
  EXPECT_EQ(pruefe("9116081512304", "(..)(..).*"), 1005);
  EXPECT_THAT(defdaten.letzteAnfrage, ElementsAre(91, 9116, 815));
  EXPECT_EQ(pruefe("9181081512342", "91160[0-9]{8}"), 1001);
  EXPECT_EQ(pruefe("9116081512303", ".*", false), 1002);
  // The pattern lets four digits through, but they are too few for the later steps, and the result
  // is 1002 although the caller vouched for the office.
  EXPECT_EQ(pruefe("9116", ".*"), 1002);
  // Without definitions nothing is tested: neither the pattern that doesn't match nor the false
  // verdict counts.
  EXPECT_EQ(verifier.pruefeSteuernummer("x", nullptr, Pattern("y"), false), FeldtypFehlerId::kGueltig);
}

TEST_F(Steuernummer, FailsOrThrowsOnFaultyDefinitions) {
  constexpr auto kGueltig = "2866081512345";
  // This is a reference, so the faults below pile up and earlier ones stay in place. Each new
  // fault must therefore be met sooner than the one before: exclusion pattern, number of factors,
  // procedure name, then summands. Reordering these blocks would change the expected results.
  auto& land = defdaten.laender.at(28);
  land.verfahren.summanden.resize(40);
  EXPECT_EQ(verify(kGueltig), 1005);

  land.verfahren.summanden = {-3};
  EXPECT_THAT([&] { verify(kGueltig); }, ThrowsMessage<std::domain_error>(StrEq("Parameter ist negativ.")));

  // An unknown procedure accepts no check digit, so the number is refused instead of raising an
  // exception.
  land.verfahren.name = "13er-Verfahren";
  EXPECT_EQ(verify(kGueltig), 1005);

  land.verfahren.faktoren.pop_back();
  EXPECT_THAT([&] { verify(kGueltig); }, ThrowsMessage<std::runtime_error>(StartsWith("Der Array mit den im")));

  land.negativmuster = {{"28(", ""}};
  EXPECT_THAT([&] { verify(kGueltig); },
              ThrowsMessage<std::runtime_error>(StrEq("Das Negativmuster \"28(\" hat eine ungueltige Syntax.")));
}

TEST_F(Steuernummer, ConvertsBetweenTheInternalFormAndEachStatesEntryForm) {
  // For 91 and 51 the office keeps the prefix's second digit, as in 181 for 9181; for 27 and 28 it
  // loses both. The 0 in fifth place is left out and put back on the way in. The number of groups
  // differs too: 28 joins office and district to 66815.
  const std::pair<std::string, std::string> cases[] = {
      {"9181081512342", "181/815/12342@91"},
      {"5133081512342", "133/8151/2342@51"},
      {"2722081512342", "22/815/1234/2@27"},
      {"2866081512345", "66815/12345@28"},
  };
  for (const auto& [intern, eingabe] : cases) {
    EXPECT_EQ(verifier.convertToDisplay(intern, &defdaten), Konvertierung{eingabe}) << intern;
    EXPECT_EQ(verifier.convertToInternal(eingabe, &defdaten), Konvertierung{intern}) << eingabe;
  }
}

TEST_F(Steuernummer, LeavesWhatItCannotConvertAndSaysWhy) {
  // The prefix must be plain digits, so an abbreviation and "+91" are refused. Only the slash
  // separates groups here. "281" doesn't fit 91, because its first digit must repeat the prefix's
  // 1.
  for (const auto* wert :
       {"181/815/12342@", "181/815/12342@BY", "181/815/12342@+91", "181-815-12342@91", "281/815/12342@91"}) {
    // The placeholder for the field name stays in the message at this level; the format fills it
    // in later.
    EXPECT_EQ(verifier.convertToInternal(wert, &defdaten),
              (Konvertierung{wert, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."}))
        << wert;
  }
  EXPECT_EQ(verifier.convertToDisplay("9181081512343", &defdaten),
            (Konvertierung{"9181081512343", "Konvertiere nur gültige Steuernummmern."}));

  // Text without an @ throws, unlike an empty or wrong prefix after it, which gives a message.
  EXPECT_THAT([&] { verifier.convertToInternal("181", &defdaten); },
              ThrowsMessage<std::runtime_error>(StartsWith("Der uebergebene String \"181\" muss neben")));
  EXPECT_THROW(verifier.convertToInternal("181/815/12342@91", nullptr), std::runtime_error);
  EXPECT_THROW(verifier.convertToDisplay("9181081512342", nullptr), std::runtime_error);
}

TEST_F(Steuernummer, ItsFormatTakesTheEntryFormOnlyWhenTheCallerAsks) {
  constexpr auto kUngueltig = "ungueltigeSteuernummer: Feld '$F$': Sie haben eine ungültige Steuernummer angegeben.";
  // The lengths are not this type's concern.
  const FormatDefinitionVordefiniert format(1, 2, "Steuernummer");
  FormatProbe probe;
  probe.defdaten = &defdaten;
  probe.expect(format, {{"9181081512342", ""}, {"9181081512343", kUngueltig}, {"181/815/12342@91", kUngueltig}});
  probe.expectConversion(format, "9181081512342", "9181081512342");

  // The same probe now switches to the entry form, so what it refused above becomes valid.
  probe.information.setWert("KonvertiereSteuernummer", "j");
  probe.expect(format, {{"181/815/12342@91", ""}, {"181/815/12343@91", kUngueltig}, {"181/815@91", kUngueltig}});
  probe.expectConversion(format, "9181081512342", "181/815/12342@91");
  // An empty value is not converted and says so in its message.
  EXPECT_EQ(FeldtypVordefiniert("Steuernummer").convert("", probe.darstellung(), false, &defdaten).meldung,
            "Wert mit der Laenge 0 wird nicht konvertiert.");

  // This call gets no caller settings and so takes the internal form.
  EXPECT_EQ(format.pruefeWert("9181081512342", &defdaten), FormalErgebnis::kGueltig);
  EXPECT_EQ(format.pruefeWert("9181081512343", &defdaten), FormalErgebnis::kFehler);
}

TEST(PredefinedType, ThrowsForAnUnknownNameOnceItIsUsed) {
  // Names are matched with their case, and construction doesn't check them. The mistake surfaces
  // at the first use that depends on the type.
  const FeldtypVordefiniert typ("steuernummer");
  EXPECT_THAT([&] { typ.verify("1", nullptr); },
              ThrowsMessage<std::runtime_error>(StrEq("Ungueltiger Vordefinierter Typ")));
  EXPECT_THAT([&] { typ.getErrorKey(FeldtypFehlerId::kBicForm); },
              ThrowsMessage<std::runtime_error>(StrEq("FeldtypName nicht unterstuetzt!")));
  // This key follows from the error id alone, so the unknown name does no harm here, unlike the
  // BIC id above.
  EXPECT_EQ(typ.getErrorKey(FeldtypFehlerId::kIdNrTestnummer), "testIDNummer");
}

}  // namespace
}  // namespace torvelrules_46_0
