/*
 * Checks the sorter, the "SortedData" property built on it, and the result sink and logger that
 * forward to a target. Sorting yields a renumbered copy, reports findings and yields none when a
 * value is faulty, and throws when the copy would lose data. The property deletes its input when
 * it hands back a copy and otherwise leaves it to the caller, which the fixture observes through a
 * flag set on destruction.
 */
#include <gmock/gmock.h>

#include "runtime/data/meta/Properties.h"
#include "runtime/data/sort/DelegatingErgebnisImpl.h"
#include "runtime/data/sort/DelegatingLoggerImpl.h"
#include "runtime/data/sort/StandardSorter.h"
#include "tests/support/RecordingErgebnis.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/TestDatenart.h"

namespace quelt::test {
namespace {

using namespace torvelrules_46_0;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Falls back to the ids of the findings when there is no copy, so a single list shows either
// outcome.
std::vector<std::string> sorted(const TestDaten& daten) {
  RecordingErgebnis ergebnis;
  const std::unique_ptr<IDaten> copy = StandardSorter(testMeta()).sort(daten, ergebnis, nullptr);
  return copy ? describe(*copy) : ergebnis.ids();
}

// The row with 10 leads. 9.00, 9.0 and 9 are equal as numbers, so Kennung decides: b, then c, then
// the row that has none. Acker[1] lacks Flaeche and ends as row 5 even though its Kennung is a.
TEST(Sorter, OrdersRowsByTheirFormatsWithMissingValuesLast) {
  // By Flaeche descending, then by Kennung.
  EXPECT_THAT(
      sorted({{"/Hof/Acker[1]/Kennung", "a"},
              {"/Hof/Acker[2]/Flaeche", "9"},
              {"/Hof/Acker[3]/Flaeche", "9.0"},
              {"/Hof/Acker[3]/Kennung", "c"},
              {"/Hof/Acker[4]/Flaeche", "9.00"},
              {"/Hof/Acker[4]/Kennung", "b"},
              {"/Hof/Acker[5]/Flaeche", "10"}}),
      ElementsAre("/Hof[1]/Acker[1]/Flaeche[1]=10", "/Hof[1]/Acker[2]/Flaeche[1]=9.00",
                  "/Hof[1]/Acker[3]/Flaeche[1]=9.0", "/Hof[1]/Acker[4]/Flaeche[1]=9", "/Hof[1]/Acker[2]/Kennung[1]=b",
                  "/Hof[1]/Acker[3]/Kennung[1]=c", "/Hof[1]/Acker[5]/Kennung[1]=a"));
}

// Neither Acker row has a sort key, so they tie and keep the order of their old indexes: 2 becomes
// 1, and 4 becomes 2 and takes its group text along. Ernte[3] closes up to 1, whereas Lager is not
// a sorted group and stays at 3.
TEST(Sorter, RenumbersOnlySortedGroupsAndKeepsTiesAndGroupTexts) {
  EXPECT_THAT(sorted({{"/Hof", "oben"},
                      {"/Hof/Acker[4]", "vier"},
                      {"/Hof/Acker[4]/Boden", "Lehm"},
                      {"/Hof/Acker[2]/Ernte[3]/Menge", "7"},
                      {"/Hof/Lager[3]/Frucht", "K"}}),
              ElementsAre("/Hof[1]=oben", "/Hof[1]/Acker[2]=vier", "/Hof[1]/Acker[2]/Boden[1]=Lehm",
                          "/Hof[1]/Acker[1]/Ernte[1]/Menge[1]=7", "/Hof[1]/Lager[3]/Frucht[1]=K"));
}

TEST(Sorter, RefusesWhatTheCopyWouldLose) {
  const auto refuses = [](const char* reason) { return ThrowsMessage<std::runtime_error>(HasSubstr(reason)); };
  // The parentheses around the lambda keep the preprocessor from splitting the macro argument at
  // the commas inside the braces.
  EXPECT_THAT(([] { sorted({{"/Hof/Telefon[1]", "1"}, {"/Hof/Telefon[2]", "2"}}); }), refuses("repeated field"));
  EXPECT_THAT(([] { sorted({{"/Hof/Telefon[3]", "3"}}); }), refuses("repeated field"));
  EXPECT_THAT(([] { sorted({{"/Anlage/Titel", "T", 2}}); }), refuses("form copy"));
  EXPECT_THAT(([] {
                buildDataTree(TestDaten{{"/Hof/Teich", "1"}}, testMeta());
              }),
              refuses("Entity '/Hof/Teich' was not found in the generated code."));
  TestDaten oneIndex;
  oneIndex.setWert(RtExternalIdentifier("/Hof/Name", {1}, kKeinUsb), "N");
  EXPECT_THAT([&] { buildDataTree(oneIndex, testMeta()); }, refuses("indexes do not fit"));
}

class SortedData : public testing::Test {
 protected:
  // The flag is a reference to a variable outside the object, so it can still be read once the
  // object is gone.
  struct WatchedDaten : TestDaten {
    WatchedDaten(const std::vector<TestWert>& werte, bool& flag) : TestDaten(werte), deleted(flag) {}
    ~WatchedDaten() override { deleted = true; }
    bool& deleted;
  };

  const IDaten* query(const IMetaDatenartVZApp& datenart, IDaten* daten) {
    return queryProperty<const IDaten*>(datenart, IMetaDatenartVZApp::KEY_SortedData, daten,
                                        static_cast<IErgebnis*>(&ergebnis_), static_cast<ILogger*>(&logger_));
  }

  bool deleted_ = false;
  RecordingErgebnis ergebnis_;
  RecordingLogger logger_;
};

TEST_F(SortedData, ExchangesTheDataForItsSortedCopy) {
  // When it sorts, the property takes over the raw pointer and deletes the object; the copy it
  // returns belongs to the caller.
  const std::unique_ptr<const IDaten> copy(
      query(testDatenart(), new WatchedDaten({{"/Hof/Acker[3]/Kennung", "a"}}, deleted_)));
  EXPECT_TRUE(deleted_);
  EXPECT_THAT(describe(*copy), ElementsAre("/Hof[1]/Acker[1]/Kennung[1]=a"));
}

TEST_F(SortedData, LeavesTheDataAloneWhenItDoesNotSort) {
  // This object and the next live on the stack, so the query must not delete them: it either
  // throws or returns the very pointer it was given.
  WatchedDaten repeated({{"/Hof/Telefon[1]", "1"}, {"/Hof/Telefon[2]", "2"}}, deleted_);
  EXPECT_THROW(query(testDatenart(), &repeated), std::runtime_error);

  WatchedDaten faulty({{"/Hof/Acker[3]/Kennung", " a"}}, deleted_);
  TestTabellen withoutSortInfo;
  withoutSortInfo.datenart.sortInfo = {};
  EXPECT_EQ(query(*withoutSortInfo.build(), &faulty), &faulty);
  // Findings accumulate in ergebnis_, so this check has to come before the next query. Without
  // sort info the leading blank goes unreported.
  EXPECT_THAT(ergebnis_.ids(), IsEmpty());

  EXPECT_EQ(query(testDatenart(), &faulty), &faulty);
  EXPECT_THAT(ergebnis_.ids(), ElementsAre("fuehrendesBlank"));
  EXPECT_FALSE(deleted_);
}

TEST_F(SortedData, NamesTheParameterThatIsWrong) {
  TestDaten werte;
  IDaten* daten = &werte;
  IErgebnis* ergebnis = &ergebnis_;
  const std::pair<MetaParameter, const char*> cases[] = {{{daten}, "at least 2 parameters"},
                                                         {{1, ergebnis}, "The first parameter"},
                                                         {{daten, 1}, "The second parameter"},
                                                         {{daten, ergebnis, 1}, "The third parameter"}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { testDatenart().getWertParams("SortedData", c.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(c.second)));
  }
}

TEST(DelegatingErgebnis, DropsOnlyFindingsAboutTestNumbers) {
  RecordingErgebnis target;
  DelegatingErgebnisImpl sink(target);
  const RtExternalIdentifier feld = occurrence("/Hof/Name");
  sink.addFehler({.meldungsId = "testIDNummer", .identifier = feld});
  sink.addFehler({.meldungsId = "fehler", .identifier = feld});
  sink.addHinweis({.meldungsId = "hinweis", .identifier = feld});
  EXPECT_THAT(target.ids(), ElementsAre("fehler", "hinweis"));
  // Two errors and a hint went in, yet the count is 1: a dropped error is not counted, and the
  // hint does not belong to this category.
  EXPECT_EQ(sink.getAnzahl(FehlerKategorie::kWertFehler), 1);
}

TEST(DelegatingLogger, UsesStandardErrorOnlyWithoutATarget) {
  RecordingLogger target;
  target.debugEnabled = true;
  DelegatingLoggerImpl with(&target);
  DelegatingLoggerImpl without(nullptr);
  // Switching the target off after construction has no effect on the wrapper, which therefore
  // keeps the setting it found when it was built.
  target.debugEnabled = false;
  EXPECT_TRUE(with.isDebugEnabled());

  testing::internal::CaptureStderr();
  // Both loggers write during one capture, so the single expected line shows that the one with a
  // target leaves standard error alone and the other drops its debug text.
  for (ILogger* logger : {&with, &without}) {
    logger->debug("d");
    logger->warn("w");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::w\n");
  EXPECT_THAT(target.lines, ElementsAre("debug: d", "warn: w"));
}

}  // namespace
}  // namespace quelt::test
