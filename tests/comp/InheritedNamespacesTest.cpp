#include <gtest/gtest.h>

#include "comp/queltyxo2/services/InheritedNamespaces.h"

namespace quelt::test {
namespace {

using yxo2::withInheritedNamespaces;

// What a use needs decides, not what is in scope: a prefix that the user data declare around a use takes nothing in.
TEST(InheritedNamespacesTest, CarriesInOnlyThePrefixesThatAUseLeavesUnbound) {
  const util::xml::XmlResultSet::Namespaces block{{"g", "urn:g"}};
  const util::xml::XmlResultSet::Namespaces root{{"", "urn:default"}, {"g", "urn:outer"}, {"h", "urn:h"}};
  const struct {
    const char* userData;
    const char* inPlace;  // Null for the user data as they are.
  } kCases[] = {
      {"<h:A/>", R"(<h:A xmlns:h="urn:h"/>)"},
      {"<A><h:B/><g:C/></A>", R"(<A xmlns:g="urn:g" xmlns:h="urn:h"><h:B/><g:C/></A>)"},
      {"<A a='1' g:b='2'/>", R"(<A xmlns:g="urn:g" a='1' g:b='2'/>)"},
      {"<A>text</A>", nullptr},
      {"<A xmlns:g='urn:a' xmlns:h='urn:b'><h:B/><g:C/></A>", nullptr},
      {"<A><h:B xmlns:h='urn:inner'>1</h:B><B h:c='1' xmlns:h='urn:inner'/></A>", nullptr},
      {"<A><B xmlns:h='urn:inner'><C><h:D/></C></B></A>", nullptr},
      // A declaration holds until its element ends: for an empty element, only for that element.
      {"<A><B xmlns:h='urn:inner'/><h:C/></A>", R"(<A xmlns:h="urn:h"><B xmlns:h='urn:inner'/><h:C/></A>)"},
      {"<A><B xmlns:h='urn:inner'></B><h:C/></A>", R"(<A xmlns:h="urn:h"><B xmlns:h='urn:inner'></B><h:C/></A>)"},
      {"<A><B xmlns:h='urn:inner'><h:C/></B><h:C/></A>",
       R"(<A xmlns:h="urn:h"><B xmlns:h='urn:inner'><h:C/></B><h:C/></A>)"},
      {"<A><!-- <h:B/> --><![CDATA[<h:B/>]]><?p <h:B/>?><B c='<h:B/>'/></A>", nullptr},
      {"<A><xml:B/><k:C/></A>", nullptr},
  };
  for (const auto& [userData, inPlace] : kCases) {
    SCOPED_TRACE(userData);
    const std::optional<yxo2::UserDataInPlace> result = withInheritedNamespaces(userData, {&block, &root});
    if (inPlace == nullptr) {
      EXPECT_FALSE(result) << result->text;
    } else {
      ASSERT_TRUE(result);
      EXPECT_EQ(result->text, inPlace);
    }
  }
}

TEST(InheritedNamespacesTest, CountsThePrefixesAndNamesCarriedIn) {
  const util::xml::XmlResultSet::Namespaces root{{"g", "urn:g&amp;"}, {"h", "urn:h"}};
  const std::optional<yxo2::UserDataInPlace> result = withInheritedNamespaces("<h:A><g:B/><h:C/></h:A>", {&root});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, R"(<h:A xmlns:g="urn:g&amp;amp;" xmlns:h="urn:h"><g:B/><h:C/></h:A>)");
  EXPECT_EQ(result->carriedBytes, 17);
}

}  // namespace
}  // namespace quelt::test
