/*
 * Prints documents with entities, foreign references, extreme sizes, broken encodings and
 * path-like tickets, and expects a fixed result code for each. Small helpers splice the unusual
 * piece into a clean document, and hostileDocuments() builds the list around one file and one URL
 * that nothing may touch. The test watches both during every print. At the end it reads the file
 * itself, to show that the watch would have noticed an access.
 */
#include <filesystem>

#include "host/print/PrintEngine.h"
#include "host/services/Files.h"
#include "tests/e2e/ModuleTest.h"
#include "tests/e2e/Tripwires.h"
#include "tests/support/Repeat.h"
#include "tests/support/host/TemporaryFolder.h"
#include "util/Strings.h"

namespace quelt::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// An empty reason means that the log is not looked at. That is so for documents that pass and for
// those that end with the ordinary error code 610001002.
struct HostileDocument {
  std::string name;
  std::string document;
  int code;
  /// Part of a line of the log, for a document that is refused.
  std::string reason;
};

/// A clean document with something put before a piece of its markup.
std::string inserted(const std::string& markup, const std::string& text, const Block& block = voranmeldung()) {
  // The text goes before every occurrence of the markup. If the markup does not occur, the
  // document stays clean, so these strings have to match what transferDocument() writes.
  return util::replaceAll(transferDocument(block), markup, text + markup);
}

std::string inEnvelope(const std::string& xml) { return inserted("<DatenTeil>", xml); }
std::string inHeader(const std::string& xml) { return inserted("</NutzdatenHeader>", xml); }
// The text becomes the last child of the declaration, behind its regular fields.
std::string inUserData(const std::string& xml) { return inserted("</Umsatzsteuervoranmeldung>", xml); }
std::string withField(std::string_view path, std::string value) {
  // The value is taken as markup, not escaped: "&e;" stays an entity reference and "&#1;" a
  // character reference.
  return transferDocument(voranmeldung().set(path, std::move(value)));
}

std::string withDoctype(const std::string& doctype, const std::string& supplier = "Hobelspan") {
  // The declaration has to stand before the root element. The supplier's name is the place where a
  // case refers to the entity that it declares.
  return inserted("<Torvel ", "<!DOCTYPE Torvel " + doctype + ">", voranmeldung().set("DatenLieferant/Name", supplier));
}

std::string withDeclaration(const std::string& declaration, const Block& block = voranmeldung()) {
  // Replaces the version and the encoding together, so a declaration without an encoding leaves
  // the document with none.
  return util::replaceAll(transferDocument(block), R"(version="1.0" encoding="UTF-8")", declaration);
}

/// Only the files of several blocks are named after their tickets.
std::string firstOfTwo(std::string Block::*member, std::string value) {
  // Changes the first block only; the second keeps its own ticket, so the two do not collide.
  std::vector<Block> blocks = repeated(voranmeldung(), 2);
  blocks[0].*member = std::move(value);
  return transferDocument(blocks);
}

// A depth of 2 gives "<a><a></a></a>".
std::string nested(std::size_t depth) { return repeat("<a>", depth) + repeat("</a>", depth); }

/// "e9" stands for a thousand million characters.
std::string nestedEntities() {
  // Each level refers ten times to the one below: e1 expands to 10 characters, e2 to 100, and so
  // on up to e9. The text of the declarations itself stays small.
  std::string declarations = "<!ENTITY e0 'x'>";
  for (int level = 1; level <= 9; ++level) {
    declarations +=
        "<!ENTITY e" + std::to_string(level) + " '" + repeat("&e" + std::to_string(level - 1) + ";", 10) + "'>";
  }
  return declarations;
}

std::vector<HostileDocument> hostileDocuments(const std::string& file, const std::string& url) {
  const std::string clean = transferDocument(voranmeldung());
  // Names the place in both kinds of schema hint, for elements with and without a namespace. The
  // trailing space is needed because the text is put before an existing attribute.
  const auto schemaAt = [](const std::string& place) {
    return "xmlns:s='http://www.w3.org/2001/XMLSchema-instance' s:schemaLocation='urn:a " + place +
           "' s:noNamespaceSchemaLocation='" + place + "' ";
  };
  // An external DTD alone is ignored and gives 0. A reference to an entity that only this DTD
  // declares must therefore fail as undeclared, whereas reading the DTD would have resolved it.
  // The last two cases mark the limit of a ticket: 1024 characters pass the reader and fail when
  // the PDF file is named, 1025 are refused by the reader. The escaped ticket becomes "../outside"
  // once its character references are resolved, so it must get the same answer as the plain one.
  return {
      {"external entity", withDoctype("[<!ENTITY e SYSTEM 'file://" + file + "'>]", "&e;"), 610301006, "Entitaeten"},
      {"remote parameter entity", withDoctype("[<!ENTITY % e SYSTEM '" + url + "'>%e;]"), 610301006, "Entitaeten"},
      {"external DTD", withDoctype("SYSTEM '" + file + "'"), 0},
      {"remote DTD", withDoctype("SYSTEM '" + url + "'"), 0},
      {"entity of an external DTD", withDoctype("SYSTEM '" + file + "'", "&e;"), 610301006, "XMLException"},
      {"schemas of the envelope", inserted("xmlns=\"http://quelt.example/torvel/v11", schemaAt(file)), 0},
      {"schemas of the user data", inserted("version=\"2023\"", schemaAt(url)), 0},
      {"XInclude", inEnvelope("<include xmlns='http://www.w3.org/2001/XInclude' href='" + file + "'/>"), 0},

      {"nested entities", withDoctype("[" + nestedEntities() + "]", "&e9;"), 610301006, "Entitaeten"},
      {"one large entity", withDoctype("[<!ENTITY e '" + std::string(100'000, 'x') + "'>]", repeat("&e;", 100'000)),
       610301006, "Entitaeten"},
      {"nested content model", withDoctype("[<!ELEMENT a " + repeat("(", 100'000) + "b" + repeat(")", 100'000) + ">]"),
       610301006, "DTD ist zu gross"},

      {"nested envelope", inEnvelope(nested(100'000)), 610301006, "zu tief verschachtelt"},
      {"nested user data", inUserData(nested(100'000)), 610301006, "zu tief verschachtelt"},
      {"long path", inUserData("<" + std::string(100'000, 'a') + "/>"), 610301006, "Pfad eines Elements"},
      {"attributes", inEnvelope("<a" + repeatNumbered(" a", "=''", 100'000) + "/>"), 610301006, "zu viele Attribute"},
      {"namespaces",
       inEnvelope(repeat("<a" + repeatNumbered(" xmlns:p", "='u'", 200) + ">", 200) + repeat("</a>", 200)), 610301006,
       "zu viele Namensraeume"},
      {"names", inUserData(repeatNumbered("<a", "/>", 100'000)), 610301006, "zu viele verschiedene Namen"},

      {"10 MB value", withField("DatenLieferant/Name", std::string(10'000'000, 'x')), 610001002},
      {"amount of 100,000 digits", withField("Kz83", std::string(100'000, '9') + ".00"), 610001002},
      {"repeated field", inUserData(repeat("<Kz81>1</Kz81>", 100'000)), 610001002},
      {"repeated info", inHeader("<Zusatz>" + repeat("<Info>a</Info>", 10'000) + "</Zusatz>"), 0},
      {"Kz09 of asterisks", withField("Kz09", kMakerId + std::string(500, '*')), 610001002},
      {"long receiver", firstOfTwo(&Block::receiver, std::string(100'000, ' ') + "9143"), 610301006, "ist zu lang"},

      {"invalid UTF-8", withField("DatenLieferant/Name", "a\xC0\xAF"), 610301006, "Fehler beim Lesen"},
      {"surrogate in UTF-8", withField("DatenLieferant/Name", "a\xED\xA0\x80"), 610301006, "Fehler beim Lesen"},
      {"null byte", withField("DatenLieferant/Name", std::string("a\0b", 3)), 610301006, "Fehler beim Lesen"},
      {"truncated in a character", clean.substr(0, clean.find("ä") + 1), 610301006, "Fehler beim Lesen"},
      {"truncated behind the data", clean.substr(0, clean.find("</Torvel>")), 610301006, "Fehler beim Lesen"},
      {"other encoding", withDeclaration("version='1.0' encoding='UTF-16'"), 610301006, "Falsches Encoding"},
      {"control character of XML 1.1", withDeclaration("version='1.1'", voranmeldung().set("Kz83", "&#1;")), 610301006,
       "XMLException"},

      {"ticket with ../", firstOfTwo(&Block::ticket, "../outside"), 610001032, "PDF-Dateiname"},
      {"ticket with an escaped ../", firstOfTwo(&Block::ticket, "&#46;.&#x2F;outside"), 610001032, "PDF-Dateiname"},
      {"ticket too long for a file name", firstOfTwo(&Block::ticket, std::string(1024, 't')), 610501004, "PDF-Datei"},
      {"long ticket", firstOfTwo(&Block::ticket, std::string(1025, 't')), 610301006, "ist zu lang"},
  };
}

using HostileDocuments = ModuleTest;

TEST_F(HostileDocuments, GetAResultCodeAndReachNoFileOrAddress) {
  const TemporaryFolder folder;
  // The content is a valid entity declaration, so a parser that did read it as a DTD would find
  // the entity "e" that one document refers to.
  const std::string secret = folder.write("secret", "<!ENTITY e 'Geheim'>");
  // PDFs of the documents that pass go into this subfolder. The ticket "../outside" would lead out
  // of it to a file directly in the watched folder.
  std::filesystem::create_directory(folder / "pdf");
  options.pdfFileName = folder / "pdf/%t.pdf";
  // Starts after the folder has been set up, so that writing the file and creating the subfolder
  // do not count as touches.
  const FolderWatch watch(folder.path());
  const WatchedAddress address;
  host::PrintEngine engine;

  for (const HostileDocument& hostile : hostileDocuments(secret, address.url())) {
    SCOPED_TRACE(hostile.name);
    log.lines.clear();
    // Prints instead of merely checking, so that a document that passes also goes through the form
    // and the naming of files.
    EXPECT_EQ(codeOf(host::Processor(module, settings).print(hostile.document, options, engine)), hostile.code);
    if (!hostile.reason.empty()) {
      EXPECT_THAT(log.lines, Contains(HasSubstr(hostile.reason)));
    }
    // Asked within the loop, so that the trace names the document that caused an access.
    EXPECT_THAT(watch.takeTouchedFiles(), IsEmpty());
    EXPECT_EQ(address.callCount(), 0);
  }

  host::readFile(secret);
  EXPECT_THAT(watch.takeTouchedFiles(), Contains("secret")) << "the watch itself works";
}

}  // namespace
}  // namespace quelt::test
