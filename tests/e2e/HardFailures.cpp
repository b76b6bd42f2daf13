/*
 * Builds the table of documents that end in a hard failure, with the code and a piece of the
 * logged reason for each. Most entries damage one clean document by cutting it, replacing text or
 * changing one property of its block. Failures that concern the relation between blocks put the
 * changed block behind a clean one.
 */
#include "tests/e2e/HardFailures.h"

#include "tests/support/host/TransferDocument.h"
#include "util/Strings.h"

namespace quelt::test {
namespace {

// Takes the property as a pointer to member, so one helper serves the ticket, the receiver and the
// header fields. The block is a copy, and the caller's stays as it was.
Block with(std::string Block::*member, std::string value, Block block = voranmeldung()) {
  block.*member = std::move(value);
  return block;
}

// The second block gets ticket 2, because two blocks with the same ticket fail with 610001865
// before the intended difference could show.
std::string behindACleanBlock(const Block& block) {
  return transferDocument({voranmeldung(), with(&Block::ticket, "2", block)});
}

}  // namespace

std::vector<HardFailure> hardFailures() {
  const std::string clean = transferDocument(voranmeldung());
  const std::string userData = voranmeldung().userData();
  const Block inSaxony = voranmeldung().setTaxNumber("3213031547260");
  // A reason is a fragment, since the test searches for it within a line. Replacing "ä" by the
  // single byte E4 leaves a document that declares UTF-8 but is not valid UTF-8. Two plain copies
  // of a block share ticket 1 and so give the duplicate.
  return {
      {"", 610301006, "Fehler beim Lesen der XML-Daten"},
      {"Umsatz;Steuer\n1000;190\n", 610301006, "Fehler beim Lesen der XML-Daten"},
      {clean.substr(0, clean.size() / 2), 610301006, "Fehler beim Lesen der XML-Daten"},
      {util::replaceAll(clean, "ä", "\xE4"), 610301006, "Fehler beim Lesen der XML-Daten"},
      {userData, 610301252, "Keinen DatenTeil"},
      {"<Torvel><DatenTeil/></Torvel>", 610301006, "Kein Nutzdatenblock"},
      {"<Torvel><DatenTeil><Nutzdatenblock/></DatenTeil></Torvel>", 610301006,
       "Kein Nutzdaten-Element innerhalb des 1."},
      {util::replaceAll(clean, "</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"), 610301109, "Mehrere Nutzdaten-Elemente"},
      {util::replaceAll(clean, userData, ""), 610001001, "Nutzdaten duerfen nicht leer sein"},
      {util::replaceAll(clean, userData, userData + userData), 610301006, "XMLException aufgetreten"},
      {transferDocument(with(&Block::headerRest, "<Zusatz><Info>#!x</Info></Zusatz>")), 610301006, "Zusatz/Info"},
      {transferDocument(voranmeldung().set("TVQ/Transferaufgabe", "1")), 610301106, "Eingefuegt-Kennzeichen"},
      {transferDocument(with(&Block::receiverKind, "L")), 610001869, "ist der Wert 'F'"},
      {transferDocument(with(&Block::receiver, "7743")), 610001038, "ungueltige Bundesfinanzamtnummer"},
      {transferDocument(with(&Block::receiver, "91a")), 610001038, "ungueltige Bundesfinanzamtnummer"},
      {transferDocument({voranmeldung(), voranmeldung()}), 610001865, "Nutzdatenticket 1 kommt mehrfach vor"},
      {behindACleanBlock(with(&Block::headerVersion, "10")), 610001866, "sind nicht einheitlich"},
      {behindACleanBlock(inSaxony), 610001867, "nicht zum selben Bundesland"},
      {behindACleanBlock(with(&Block::receiver, " 3213", inSaxony)), 610001867, "nicht zum selben Bundesland"},
  };
}

}  // namespace quelt::test
