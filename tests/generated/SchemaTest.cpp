/*
 * Compares the XML schema of the declaration with the validator's own table of fields. SetUp loads
 * the schema through Xerces and walks its element tree, collecting the elements that hold plain
 * values in document order. The first test checks that they match the table in path, order and
 * obligation. The second sends many sample values through both the schema's datatype and the
 * validator's formal check and demands the same verdict, so neither side can become stricter or
 * laxer unnoticed for those samples.
 */
#include <gtest/gtest.h>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>
#include <xercesc/framework/psvi/XSModel.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/validators/datatype/DatatypeValidator.hpp>

#include "generated/ustva_2023/model/Datenart.h"
#include "generated/ustva_2023/model/Field.h"
#include "runtime/data/meta/Properties.h"
#include "tests/generated/Block.h"

namespace quelt::test {
namespace {

using namespace xercesc;
using quelt_ustva_2023::Field;

std::u16string utf16(std::string_view text) {
  // The transcoder owns the buffer that str() returns, so the text is copied into the result
  // before the temporary goes away.
  return TranscodeFromStr(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "UTF-8").str();
}

/// The declaration's schema, reached from the main one as a host reaches it.
class SchemaTest : public testing::Test {
 protected:
  struct Leaf {
    bool accepts(const std::string& value) const {
      // Xerces reports an unfit value by throwing, which is turned into false here. Exceptions of
      // other types pass through and fail the test.
      try {
        validator->validate(utf16(value).c_str());
        return true;
      } catch (const XMLException&) {
        return false;
      }
    }

    std::u16string path;
    // True only if the element and all its ancestors below the root must occur.
    bool required;
    // Not owned. It belongs to the grammar kept in pool_ and is valid only as long as the fixture.
    DatatypeValidator* validator;
  };

  void SetUp() override {
    // The parser ends with SetUp, but the grammar is cached in the pool passed here, where the
    // tests still need it. Namespaces and schema support have to be switched on before the grammar
    // is loaded.
    SAXParser parser(nullptr, XMLPlatformUtils::fgMemoryManager, &pool_);
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    ASSERT_TRUE(
        parser.loadGrammar(QUELT_ASSETS_DIR "/torvel11_UStVA_2023_extern.xsd", Grammar::SchemaGrammarType, true));

    bool changed = false;
    XSElementDeclaration* root = pool_.getXSModel(changed)->getElementDeclaration(
        u"Anmeldungssteuern", utf16(quelt_ustva_2023::kDatenart.dvlNamespace).c_str());
    ASSERT_NE(root, nullptr);
    collect(*root, u"", true);
    // The tests use a field's number as an index into leaves_, so a difference in size must stop
    // them here.
    ASSERT_EQ(leaves_.size(), Field::all().size());
  }

  /// The elements that hold values, in document order.
  std::vector<Leaf> leaves_;

 private:
  // Goes depth first and visits children in schema order, which gives the leaves their document
  // order. An optional parent makes all its descendants optional, whatever their own minimum is.
  void collect(XSElementDeclaration& element, const std::u16string& parent, bool required) {
    const std::u16string path = parent + u"/" + element.getName();
    if (auto* simple = dynamic_cast<XSSimpleTypeDefinition*>(element.getTypeDefinition())) {
      leaves_.push_back({path, required, simple->getDatatypeValidator()});
      return;
    }
    auto& type = dynamic_cast<XSComplexTypeDefinition&>(*element.getTypeDefinition());
    // Expects a complex type to contain one group whose members are all elements. A group nested
    // in another, or a wildcard, has no element term to descend into.
    XSParticleList& children = *type.getParticle()->getModelGroupTerm()->getParticles();
    for (XMLSize_t i = 0; i < children.size(); ++i) {
      XSParticle& child = *children.elementAt(i);
      collect(*child.getElementTerm(), path, required && child.getMinOccurs() > 0);
    }
  }

  XMLGrammarPoolImpl pool_;
};

bool passesFormalCheck(const std::string& path, const std::string& value) {
  Validation validation;
  // The data consists of a single value, so with the check for mandatory fields the absence of the
  // others would count against it.
  validation.modus.pruefungsart = torvelrules_46_0::Pruefungsart::kNurFormalOhnePflichtFeldPruefung;
  validation.validator.checkAll(TestDaten{{path, value}}, {}, validation.ergebnis, validation.modus, validation.logger);
  return validation.ergebnis.findings.empty();
}

TEST_F(SchemaTest, HasTheFieldsInTableOrder) {
  for (const Field& field : Field::all()) {
    const Leaf& leaf = leaves_[field.number()];
    // Field numbers run in document order, so a field inserted at a different place in schema and
    // table shows up as a wrong path from there on.
    EXPECT_TRUE(leaf.path == utf16(field.path())) << field.path();
    EXPECT_EQ(leaf.required, field.row().mandatory) << field.path();
  }
}

TEST_F(SchemaTest, AcceptsTheValuesThatPassTheFormalCheck) {
  const quelt_ustva_2023::TRValidator_quelt_ustva_2023 validator;
  for (const Field& field : Field::all()) {
    const auto& meta = *findFeld(validator.getMetaDatenartVZApp(), field.name());
    const auto longest = static_cast<std::size_t>(property<int>(meta, "MaxLaenge"));
    // All samples go to all fields, whatever their type. A sample need not be valid; what counts
    // is that both sides agree. They sit at the edges of formats: month 12 and 13, year 1899 and
    // 1900, one to three decimals, characters inside and outside the permitted set.
    std::vector<std::string> probes = {"0",
                                       "1",
                                       "-1",
                                       "+1",
                                       "-0",
                                       "01",
                                       "12",
                                       "13",
                                       "41",
                                       "44",
                                       "45",
                                       "0.00",
                                       "-0.00",
                                       "-0.01",
                                       "1.5",
                                       "1.500",
                                       "1,50",
                                       "01.50",
                                       "1899",
                                       "1900",
                                       "12345",
                                       "1234a",
                                       "20230131",
                                       "20231301",
                                       "18991231",
                                       "12345*a*b*c*d*e",
                                       "12345*a",
                                       "9123045678904",
                                       "-9123045678904",
                                       "99999999999.99",
                                       "-99999999999.99",
                                       "999999999999.99",
                                       "Šœ€",
                                       "©",
                                       "a\nb"};
    // The greatest permitted length and one more, so that both sides must draw the line at the
    // same place.
    for (const std::size_t length : {longest, longest + 1}) {
      probes.emplace_back(length, 'x');
      // Appending first and cutting afterwards gives the exact length even for short fields:
      // length 3 yields "912", length 7 yields "9123099".
      probes.push_back(std::string("91230").append(length, '9').substr(0, length));
      probes.push_back(std::string("12345*****").append(length, 'x').substr(0, length));
    }
    for (const std::string& probe : probes) {
      // The field is the same on both sides: its number selects the schema element, its path the
      // value that the validator sees.
      EXPECT_EQ(leaves_[field.number()].accepts(probe), passesFormalCheck(field.path(), probe))
          << field.name() << ": " << probe;
    }
  }
}

}  // namespace
}  // namespace quelt::test
