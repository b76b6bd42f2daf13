/*
 * Checks that replacing one of four texts by a shorter or longer one leaves the others intact, and
 * that equality ignores the order of writing.
 */
#include <gtest/gtest.h>

#include "util/PackedTexts.h"

namespace quelt::util {
namespace {

TEST(PackedTextsTest, ChangesOneTextAndLeavesTheOthers) {
  PackedTexts<4> texts;
  texts.set(2, "Mitte");
  texts.set(0, "vorn");
  texts.set(3, "hinten");
  texts.set(2, "M");
  texts.set(0, "ganz vorn");
  EXPECT_EQ(texts[0], "ganz vorn");
  EXPECT_EQ(texts[1], "");
  EXPECT_EQ(texts[2], "M");
  EXPECT_EQ(texts[3], "hinten");

  PackedTexts<4> same;
  same.set(3, "hinten");
  same.set(2, "M");
  same.set(0, "ganz vorn");
  same.shrinkToFit();
  EXPECT_TRUE(same == texts);
  // An unset text already equals an empty one.
  same.set(1, "");
  EXPECT_TRUE(same == texts);
  same.set(1, "x");
  EXPECT_FALSE(same == texts);
}

}  // namespace
}  // namespace quelt::util
