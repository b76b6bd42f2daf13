#pragma once

#include "generated/ustva_2023/model/Area.h"
#include "runtime/data/meta/MetaDaten.h"

namespace quelt_ustva_2023 {

/// The descriptor of the data type.
inline constexpr torvelrules_46_0::MetaDatenartDaten kDatenart{
    .trVersion = "46.0.1",
    .dezimaltrenner = '.',
    .datenart = "UStVA",
    .langName = "UStVA",
    .vz = 2023,
    .jahr = 2023,
    .anwendung = "quelt",
    .version = "5.0",
    .vzBasiert = true,
    .servletName = "generator",
    // A fixed text, so that builds are reproducible.
    .hostName = "build.quelt.example",
    .mitOberflaeche = true,
    .rootGroupLevelAsRoot = true,
    .rootElementName = kAnmeldungssteuern.name(),
    .schemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://quelt.example/torvel/torvelanmeldung/ustva/v2023",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "http://quelt.example/torvel/anhaenge/simple/v1",
    .pfadDv = true,
};

/// The subject area (Sachbereich) of every code number.
inline constexpr std::string_view kSachbereich = "11";

struct CharacterRange {
  char16_t first;
  char16_t last = first;
};

/// What a value may hold: line breaks, and all but five of the printable characters of ISO 8859-15.
inline constexpr CharacterRange kPermittedCharacters[] = {
    {u'\n'}, {u'\r'},      {u' ', u'~'}, {u'¡', u'£'}, {u'¥'},       {u'§'}, {u'ª', u'¬'}, {u'®', u'³'},
    {u'µ'},  {u'¹', u'»'}, {u'¿', u'ÿ'}, {u'Œ', u'œ'}, {u'Š', u'š'}, {u'Ÿ'}, {u'Ž', u'ž'}, {u'€'},
};

}  // namespace quelt_ustva_2023
