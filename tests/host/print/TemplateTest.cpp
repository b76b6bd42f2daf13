/*
 * Builds small print templates as XML text and checks that readTemplate() refuses the faulty ones
 * with a message that names the fault. The helpers wrap a fragment in the elements around it, so
 * that a case shows little more than what is wrong with it. The expansion of variables is tested
 * separately on plain text.
 */
#include <gmock/gmock.h>

#include "host/print/PrintFailure.h"
#include "host/print/template/Expansion.h"
#include "host/print/template/Template.h"

namespace quelt::host::print {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string templateWith(const std::string& formats, const std::string& rest = "") {
  return "<queltprint><fixierungen/>\n<formatvorlagen>" + formats + "</formatvorlagen>" + rest + "</queltprint>";
}

std::string formatWith(const std::string& steps) { return templateWith("<vorlage id='a'>" + steps + "</vorlage>"); }

/// Each of the formats calls the next one so many times.
std::string chain(int length, int calls) {
  // The last format is empty and calls nothing, so each reference finds its target. chain(100, 1)
  // is deep but has a single path, while chain(12, 10) is shallow and would expand its last format
  // 10^12 times. Depth and total therefore need a limit each.
  std::string formats;
  for (int i = 0; i < length; ++i) {
    formats += "<vorlage id='f" + std::to_string(i) + "'>";
    for (int call = 0; call < calls; ++call) formats += "<ausgabe vorlageRef='f" + std::to_string(i + 1) + "'/>";
    formats += "</vorlage>";
  }
  return templateWith(formats + "<vorlage id='f" + std::to_string(length) + "'/>");
}

TEST(Template, IsRefusedWithTheReason) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "line 1: "},
      {"<queltprint>\n\n<offen></queltprint>", "line 3: "},
      {"<!DOCTYPE queltprint [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + formatWith(""), "line 1: "},
      {"<html/>", "<html> is not the root"},
      {"<queltprint/>", "lacks the element formatvorlagen"},
      {templateWith("<vorlage/>"), "line 2: <vorlage> lacks the attribute id"},
      {templateWith("<vorlage id='a'/><vorlage id='a'/>"), "repeats the id a"},
      {templateWith("", "<registrierklasse klassenname='XMLBild' elementname='Bild'/>"), "unknown class XMLBild"},
      {templateWith("",
                    "<konfigurationen><konfiguration klienten='swhersteller'>"
                    "<komponente klassenname='FormatTemplateRendererIndexed'>"
                    "<variable name='benutzeKomponenten' wert='X'/></komponente></konfiguration></konfigurationen>"),
       "unknown component X"},
      {formatWith("<Bild/>"), "<Bild> is not allowed here"},
      {formatWith("<ausgabe vorlageRef='b'/>"), "unknown vorlage b"},
      {formatWith("<HaruDruckText groesse='nan'/>"), "groesse=\"nan\""},
      {formatWith("<HaruDruckText groesse='9pt'/>"), "groesse=\"9pt\""},
      {formatWith("<HaruDruckText farbe='#12345G'/>"), "farbe=\"#12345G\""},
      {formatWith("<HaruDruckText schrift='kursiv'/>"), "schrift=\"kursiv\""},
      {formatWith("<HaruTabellenZeile><HaruDruckSpalte breite='490'/><HaruDruckSpalte/></HaruTabellenZeile>"),
       "wider than the page"},
      {templateWith("<vorlage id='a'><ausgabe vorlageRef='b'/></vorlage><bedingtevorlage id='b'><alternativen>"
                    "<alternative vorlageRef='a'><bedingung auswerten='X'/></alternative>"
                    "</alternativen></bedingtevorlage>"),
       "vorlage a refers to itself"},
      {templateWith(
           "<vorlage id='a'><HaruLaufdatenbereich/></vorlage><vorlage id='b'/>",
           "<laufdaten><vordruck name='V' vorlageRef='b'><feld id='/F' vorlageRef='a'/></vordruck></laufdaten>"),
       "vorlage a refers to itself"},
      {chain(100, 1), "nested too deeply"},
      {chain(12, 10), "too often"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.reason);
    EXPECT_THAT([&] { readTemplate(each.text); }, ThrowsMessage<PrintFailure>(HasSubstr(each.reason)));
  }
}

TEST(Template, ExpandsItsVariablesOnce) {
  // The values look like references themselves, to show that a result is not read again: ${a}
  // becomes ${b} and stays so, and ${b}{a} becomes a dollar sign followed by {a}, not the value of
  // a. An unknown name gives an empty text, and a reference without its closing brace is kept as
  // it is.
  const print2::SimplyTypedMap variables{{"a", "${b}"}, {"b", "$"}, {"/c/d", 7}};
  const struct {
    const char* text;
    const char* expanded;
  } cases[] = {{"x${a}y${/c/d}", "x${b}y7"}, {"${b}{a}", "${a}"}, {"[${unbekannt}]", "[]"}, {"} $ { ${a", "} $ { ${a"}};
  for (const auto& each : cases) EXPECT_EQ(expandVariables(each.text, variables), each.expanded);
}

}  // namespace
}  // namespace quelt::host::print
