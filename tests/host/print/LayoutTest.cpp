/*
 * Sets text into rows, lays the rows out on the pages of a PDF and reads the text back from the
 * saved file, so the page tests judge what a reader would find. Lines of a known height make page
 * breaks countable. Pagination receives the footer at the start to keep room for it, but
 * addFooter() draws it page by page after the rows are placed.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "host/print/PrintFailure.h"
#include "host/print/layout/Pagination.h"
#include "host/print/layout/WinAnsi.h"
#include "tests/support/host/PdfText.h"
#include "tests/support/host/TemporaryFolder.h"

namespace quelt::host::print {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Layout : public testing::Test {
 protected:
  /// Each line is 10 points high, and a digit 4.448 points wide.
  TypesetRow rowOf(const std::string& text, float width = page::kTextWidth) const {
    return typeset({.columns = {{width, {{{.size = 8}, text}}}}}, {}, document).value();
  }

  std::vector<std::string> pages() { return test::pagesOf(folder.write("layout.pdf", document.save())); }

  test::TemporaryFolder folder;
  PdfDocument document;
};

TEST_F(Layout, BreaksLinesWhereAReaderExpectsIt) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"  1234567890   12  ", {"1234567890", "12"}},
      {"12 45\t67\n890123", {"12 45 67", "890123"}},
      {"123456789012345678901", {"1234567890", "1234567890", "1"}},
      {"123456 E-12345", {"123456 E-", "12345"}},
      {"123456 -12345", {"123456", "-12345"}},
      {"123456 § 12345", {"123456", "\xA7 12345"}},
  };
  for (const auto& each : cases) {
    // At width 45 a line holds ten digits: 10 x 4.448 = 44.48, while eleven need 48.93. A longer
    // word is cut there. A line may break after a hyphen inside a word but not after one that
    // begins it, and the paragraph sign moves on together with its number.
    const TypesetRow row = rowOf(each.text, 45);
    std::vector<std::string> lines;
    for (const Line& line : row.cells.at(0).lines) lines.push_back(line.text);
    EXPECT_EQ(lines, each.lines);
  }
}

TEST_F(Layout, KnowsTheWidthOfEveryCharacterAndReplacesWhatItCannotShow) {
  // The six question marks stand for the zero byte, 0x1B, the pair C2 80, the stray FF and the
  // last two characters, so a character of several bytes gives one mark. The zero byte is added as
  // a char because the string built from the literal would end at it.
  EXPECT_EQ(toWinAnsi(std::string("ä€Ÿž") + '\0' + "\x1B\xC2\x80\xFF中😀"), "\xE4\x80\x9F\x9E??????");
  // An int can pass 0xFF and end the loop; a char could not.
  for (int code = ' '; code <= 0xFF; ++code) {
    if (std::string_view("\x7F\x81\x8D\x8F\x90\x9D").find(static_cast<char>(code)) != std::string_view::npos) continue;
    EXPECT_GT(document.widthOf(static_cast<char>(code), {}), 0) << code;
    EXPECT_GT(document.widthOf(static_cast<char>(code), {.bold = true}), 0) << code;
  }
}

TEST_F(Layout, KeepsAHeadingWithItsRowsAndLeavesOutOneThatHasNone) {
  Pagination pagination(document, {});
  const auto addRows = [&](int count) {
    for (int i = 0; i < count; ++i) pagination.addRow(rowOf("row"));
  };
  addRows(75);  // A page has room for 76.
  pagination.openHeading(rowOf("unused"));
  pagination.closeHeadings(0);
  pagination.openHeading(rowOf("heading"));
  // One line is free on page 1, too little for the heading and a row, so both start page 2. It
  // holds the heading and 75 rows, and page 3 repeats the heading above the last row. Of the next
  // 75 rows 74 still fit there, and one goes to page 4, without the heading, which is closed by
  // then.
  addRows(76);
  pagination.closeHeadings(0);
  addRows(75);

  const std::vector<std::string> text = pages();
  EXPECT_THAT(text,
              ElementsAre(StartsWith("row\n"), StartsWith("heading\nrow\n"), StartsWith("heading\nrow\n"), "row\n"));
  EXPECT_EQ(text.at(0).size(), 75 * std::string("row\n").size());
}

TEST_F(Layout, SplitsRowsAndHeadingsThatAreLongerThanAPageWithoutLoss) {
  const std::vector<TypesetRow> footer{rowOf("footer")};
  Pagination pagination(document, footer);
  pagination.openHeading(rowOf(std::string(20'000, '1')));
  pagination.addRow(rowOf(std::string(100'000, '2')));
  for (std::size_t page = 0; page < document.pageCount(); ++page) pagination.addFooter(page, footer);

  std::string all;
  for (const std::string& page : pages()) {
    EXPECT_THAT(page, testing::EndsWith("\nfooter\n"));
    all += page;
  }
  // The exact count rules out repetition as well as loss: a heading this long must not appear
  // again on the pages that follow.
  EXPECT_EQ(std::ranges::count(all, '1'), 20'000);
  EXPECT_EQ(std::ranges::count(all, '2'), 100'000);
}

TEST_F(Layout, FailsWhenTheFooterLeavesNoRoomOrLibharuRefuses) {
  const std::vector<TypesetRow> footer{rowOf(std::string(10'000, '1'))};
  EXPECT_THROW(Pagination(document, footer), PrintFailure);

  // With a page in place, the refusal comes from the negative size.
  document.addPage();
  EXPECT_THAT([&] { document.drawText(0, 0, 0, "x", {.size = -1}); },
              testing::ThrowsMessage<PrintFailure>(testing::HasSubstr("libharu reports error 0x10")));
}

}  // namespace
}  // namespace quelt::host::print
