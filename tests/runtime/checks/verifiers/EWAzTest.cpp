/*
 * Checks file numbers in their internal form and converts them to and from the entry form that
 * ends in @ and a state. The internal form starts with a four-digit office and a fifth digit that
 * depends on the kind of number; the entry form leaves out that fifth digit. The verifier combines
 * its own tables of states and offices with the definitions passed to each call, so the fixture
 * has to fill these first. Wrong values give an id or a message, whereas missing definitions and
 * unknown states throw.
 */
#include <gmock/gmock.h>

#include "runtime/base/text/Strings.h"
#include "runtime/checks/formats/FormatDefinitionVordefiniert.h"
#include "runtime/checks/verifiers/ewaz/EWAzFinanzaemter.h"
#include "runtime/checks/verifiers/ewaz/EWAzLaender.h"
#include "runtime/checks/verifiers/ewaz/EWAzVerifier.h"
#include "tests/support/ExpectIds.h"
#include "tests/support/FakeDefdatenSteuernummer.h"
#include "tests/support/FormatProbe.h"

namespace torvelrules_46_0 {
namespace {

using quelt::test::expectIds;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr std::string_view kTyp = "EinheitswertAktenzeichen";

class Aktenzeichen : public testing::Test {
 protected:
  Aktenzeichen() {
    // The conversion looks up the abbreviation here, and one that is missing makes it throw
    // instead of returning a message.
    defdaten.kuerzel.insert({"BB", "BE", "HB", "HE", "HH", "MV", "NI", "SH", "SL", "SN", "ST", "TH"});
    // The states whose file numbers are tax numbers.
    for (const int prefix : {11, 21, 22, 24}) {
      // The entry for 51 serves as a template; these four prefixes get copies of it.
      defdaten.laender.emplace(prefix, defdaten.laender.at(51));
    }
  }

  const EWAzVerifier& verifier = EWAzVerifier::getInstance();
  quelt::test::FakeDefdatenSteuernummer defdaten;
};

TEST_F(Aktenzeichen, EachStateHasItsCheckDigitAndEntryForm) {
  // "2899482728918157214" splits into 2899, 4, 827, 2891, 815, 721 and 4. The entry form drops the
  // 4 after the office and the leading 28, which @BW stands for. Here the fifth digit is 0 in the
  // 13-digit numbers, 5 in the 15-digit one and 4 in those of 19 digits.
  const std::pair<std::string, std::string> cases[] = {
      {"2899482728918157214", "99/827/2891/815/721/4@BW"},
      {"9259447493955427279", "259/474/9395/542/727/9@BY"},
      {"1127015949750", "27/159/49750@BE"},
      {"3046478671213583189", "046/786/7121/358/318/9@BB"},
      {"2457032791927", "57/327/91927@HB"},
      {"2216085689788", "16/856/89788@HH"},
      {"2647412715228916924", "47/127/1522/891/692/4@HE"},
      {"4072424678341143790", "072/246/7834/114/379/0@MV"},
      {"2388476411151671619", "88/764/1115/167/161/9@NI"},
      {"538453941813236", "384/394/1/81323/6@NW"},
      {"2744476155288177473", "744/761/5528/817/747/3@RP"},
      {"1055476273724734460", "055/762/7372/473/446/0@SL"},
      {"3239457156682376149", "239/571/5668/237/614/9@SN"},
      {"3119428713768327816", "119/287/1376/832/781/6@ST"},
      {"2171071177634", "71/711/77634@SH"},
      {"4171467956613156240", "171/679/5661/315/624/0@TH"},
  };
  for (const auto& [intern, eingabe] : cases) {
    SCOPED_TRACE(eingabe);
    std::string vertippt = intern;
    // Flipping the lowest bit turns the last digit into another digit, so the form stays valid and
    // just the check digit is wrong.
    vertippt.back() ^= 1;
    expectIds(kTyp, {{intern, 0}, {vertippt, 1603}}, &defdaten);

    // Input may use any of these separators, or none at all.
    for (const auto* trenner : {"/", " ", ".", "-", ""}) {
      EXPECT_EQ(verifier.convertToInternal(replaceAll(eingabe, "/", trenner), &defdaten), Konvertierung{intern});
    }
    // The display form is written without separators, but keeps the @ and the state.
    EXPECT_EQ(verifier.convertToDisplay(intern, &defdaten), Konvertierung{replaceAll(eingabe, "/", "")});
  }
}

TEST_F(Aktenzeichen, TestsFormOfficeAndFifthDigitInThatOrder) {
  // "9182512345678912349" has both an unknown office and a wrong fifth digit and gives 1602, so
  // the office is tested before the fifth digit. A fifth digit that fits no state is already an
  // error of form, 1601.
  expectIds(kTyp,
            {
                {"", 1601},
                {"9", 1601},
                {"1201012345678", 1601},  // no state
                {"925944749395542727", 1601},
                {"925944749395542727x", 1601},
                {"9259347493955427279", 1601},  // a fifth digit that no state has
                {"9259547493955427279", 1606},  // that of another state
                {"2171000012343", 1601},        // Schleswig-Holstein has the districts 1 to 898
                {"2171000112341", 0},
                {"2171089812345", 0},
                {"2171089912343", 1601},
                {"538451233123458", 0},  // North Rhine-Westphalia has 1 or 3 in the ninth place
                {"538451232123459", 1601},
                {"9181412345678912346", 0},  // an office that only the definitions know
                {"9182512345678912349", 1602},
                {"9911412345678912348", 1602},
            },
            &defdaten);
}

TEST_F(Aktenzeichen, SomeStatesGroupSpecialNumbersDifferently) {
  // In Bavaria 956/7890 replaces the usual groups of four and three digits when the part begins
  // with 9. In BW a leading 9 or 7 stands alone, followed by groups of 6 and 3 or of 5 and 4. The
  // digits are simply joined, so the internal number keeps its 19 places.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"102/123/956/7890/123/4@BY", "9102412395678901234"}, {"01/123/9/567890/123/4@BW", "2801412395678901234"},
      {"01/123/7/56789/0123/4@BW", "2801412375678901234"},  {"01/123/7/56789/0123/4@HE", "2601412375678901234"},
      {"13/123/956/7890/123/4@NI", "2313412395678901234"},
  };
  for (const auto& [eingabe, intern] : cases) EXPECT_EQ(verifier.convertToInternal(eingabe, &defdaten).wert, intern);
}

TEST_F(Aktenzeichen, LeavesWhatItCannotConvertAndSaysWhy) {
  // The last two values use a special grouping with a first digit or state it doesn't belong to:
  // BY needs the 9, and HE has no such form for 9. A doubled separator is refused too.
  for (const auto* wert : {"", "BY", "27/123/45678@", "27/123/4567@BE", "27//123/45678@BE", "102/123/856/7890/123/4@BY",
                           "01/123/9/567890/123/4@HE"}) {
    EXPECT_EQ(verifier.convertToInternal(wert, &defdaten),
              (Konvertierung{wert, "Sie haben ein ungültiges Aktenzeichen angegeben."}))
        << wert;
  }
  // The display direction puts its own sentence in front of the message.
  EXPECT_EQ(
      verifier.convertToDisplay("9", &defdaten),
      (Konvertierung{"9", "Konvertiere nur gültige Aktenzeichen. Sie haben ein ungültiges Aktenzeichen angegeben."}));
}

TEST_F(Aktenzeichen, ThrowsWithoutDefinitionsAndForAnUnknownState) {
  const auto ohneDefdaten =
      ThrowsMessage<std::invalid_argument>(StrEq("Der Parameter IDefdatenSteuernummer ist nullptr."));
  // The empty value is wrong as well, but the missing definitions are noticed first.
  EXPECT_THAT([&] { verifier.verify("", nullptr); }, ohneDefdaten);
  EXPECT_THAT([&] { verifier.convertToInternal("", nullptr); }, ohneDefdaten);
  EXPECT_THAT([&] { verifier.convertToDisplay("", nullptr); }, ohneDefdaten);

  // This replaces the whole set. AT is then known to the definitions but has no file number form,
  // while BE has a form but is no longer in the definitions. Both must be known, and either gap
  // throws.
  defdaten.kuerzel = {"AT"};
  for (const std::string kuerzel : {"AT", "BE"}) {
    EXPECT_THAT([&] { verifier.convertToInternal("27/123/45678@" + kuerzel, &defdaten); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("Das übergebene Bundeslandkürzel \"" + kuerzel + "\" ist nicht gültig.")));
  }
}

TEST_F(Aktenzeichen, ItsFormatTakesTheEntryFormWhenTheCallerAsks) {
  // Without this setting the format would expect the internal form.
  quelt::test::FormatProbe probe{{"KonvertiereSteuernummer", "j"}};
  probe.defdaten = &defdaten;
  probe.expect(FormatDefinitionVordefiniert(-1, -1, kTyp),
               {{"384/394/1/81323/6@NW", ""},
                {"384@NW", "ungueltigesEinheitswertAktenzeichen: Sie haben ein ungültiges Aktenzeichen angegeben."}});
}

TEST(AktenzeichenTables, ExpandRangesAndRefuseWhatTheyDoNotHold) {
  // The set comes in ascending order. For a prefix without offices the getter returns an empty
  // set, while the function that builds the set throws.
  EXPECT_THAT(getFinanzamtSet(40), ElementsAre(4072, 4075, 4079, 4080, 4081, 4082, 4084, 4086, 4087, 4090));
  EXPECT_THAT(getFinanzamtSet(12), IsEmpty());
  EXPECT_THROW(erzeugeFinanzamtSet(12), std::invalid_argument);
  EXPECT_THROW(getEWAzLand(51), std::out_of_range);
  // The two Z before the dot are accepted; the message names the first character that has no
  // meaning in a layout.
  EXPECT_THAT([] { kompiliereLayout("ZZ.Z"); },
              ThrowsMessage<std::domain_error>(StrEq("Unhandled character in pseudo-regex encountered: '.'")));
}

}  // namespace
}  // namespace torvelrules_46_0
