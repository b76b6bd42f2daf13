#include "tests/support/host/TransferDocument.h"

#include <algorithm>

namespace quelt::test {
namespace {

using Field = std::pair<std::string, std::string>;
using Groups = std::vector<std::string_view>;

std::string fullPath(const Block& block, std::string_view path) {
  const bool inDeclaration = path.starts_with("Kz") || path == "Jahr" || path == "Zeitraum" || path == "Steuernummer";
  return (inDeclaration ? "Steuerfall/" + block.declaration + "/" : "") + std::string(path);
}

/// The elements around a field, from the outside in.
Groups groupsOf(std::string_view path) {
  Groups groups;
  for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
    groups.push_back(path.substr(0, slash));
    path.remove_prefix(slash + 1);
  }
  return groups;
}

std::size_t commonDepth(const Groups& left, const Groups& right) {
  return static_cast<std::size_t>(std::ranges::mismatch(left, right).in1 - left.begin());
}

std::string element(std::string_view name, const std::string& content, const std::string& attributes = "") {
  return "<" + std::string(name) + attributes + ">" + content + "</" + std::string(name) + ">\n";
}

std::string attribute(const std::string& name, const std::string& value) { return " " + name + "=\"" + value + "\""; }

Block declaration(std::string kind) {
  Block block{.declaration = std::move(kind)};
  block.set("Erstellungsdatum", "20230406")
      .set("DatenLieferant/Name", "Tischlerei Hobelspan GmbH")
      .set("DatenLieferant/Strasse", "Lärchenweg 12")
      .set("DatenLieferant/PLZ", "80999")
      .set("DatenLieferant/Ort", "Musterstadt")
      .set("Jahr", "2023")
      .set("Steuernummer", "9143013152082")
      .set("Kz09", kMakerId);
  return block;
}

}  // namespace

Block& Block::set(std::string_view path, std::string value) {
  const std::string full = fullPath(*this, path);
  if (const auto found = std::ranges::find(fields, full, &Field::first); found != fields.end()) {
    found->second = std::move(value);
    return *this;
  }
  const Groups groups = groupsOf(full);
  const auto kinship = [&](const Field& field) { return commonDepth(groups, groupsOf(field.first)); };
  const auto lastOfNearest = std::ranges::max_element(fields.rbegin(), fields.rend(), {}, kinship);
  fields.emplace(lastOfNearest.base(), full, std::move(value));
  return *this;
}

Block& Block::remove(std::string_view path) {
  std::erase_if(fields, [full = fullPath(*this, path)](const Field& field) { return field.first == full; });
  return *this;
}

Block& Block::setTaxNumber(const std::string& number) {
  receiver = number.substr(0, 4);
  return set("Steuernummer", number);
}

std::string Block::userData() const {
  std::string xml = "\n";
  Groups open;
  const auto moveInto = [&](const Groups& groups) {
    for (const std::size_t depth = commonDepth(open, groups); open.size() > depth; open.pop_back()) {
      xml += "</" + std::string(open.back()) + ">\n";
    }
    while (open.size() < groups.size()) xml += "<" + std::string(open.emplace_back(groups[open.size()])) + ">\n";
  };
  for (const auto& [path, value] : fields) {
    moveInto(groupsOf(path));
    xml += element(path.substr(path.rfind('/') + 1), value);
  }
  moveInto({});
  return element("Anmeldungssteuern", xml,
                 attribute("xmlns", "http://quelt.example/torvel/torvelanmeldung/ustva/v2023") +
                     attribute("version", dataVersion));
}

Block voranmeldung() { return declaration("Umsatzsteuervoranmeldung").set("Zeitraum", "03").set("Kz83", "190.00"); }

Block typicalVoranmeldung() {
  Block block = voranmeldung();
  block.set("Steuerfall/Unternehmer/Bezeichnung", "Tischlerei Hobelspan GmbH")
      .set("Steuerfall/Unternehmer/Str", "Lärchenweg")
      .set("Steuerfall/Unternehmer/Hausnummer", "12")
      .set("Steuerfall/Unternehmer/Ort", "Musterstadt")
      .set("Steuerfall/Unternehmer/PLZ", "80999");
  const Field amounts[] = {{"Kz21", "3100"},    {"Kz35", "1000"},    {"Kz36", "160.00"}, {"Kz41", "6200"},
                           {"Kz43", "2750"},    {"Kz46", "1500"},    {"Kz47", "285.00"}, {"Kz61", "456.00"},
                           {"Kz62", "118.30"},  {"Kz66", "3874.15"}, {"Kz67", "285.00"}, {"Kz81", "48500"},
                           {"Kz83", "5466.55"}, {"Kz86", "1200"},    {"Kz89", "2400"}};
  for (const auto& [name, value] : amounts) block.set(name, value);
  return block;
}

Block dauerfristverlaengerung() { return declaration("Dauerfristverlaengerung"); }

Block sondervorauszahlung() { return declaration("Umsatzsteuersondervorauszahlung").set("Kz38", "5730"); }

std::vector<Block> repeated(const Block& block, std::size_t count) {
  std::vector<Block> blocks(count, block);
  for (std::size_t index = 0; index < count; ++index) blocks[index].ticket = std::to_string(index + 1);
  return blocks;
}

std::string transferDocument(const std::vector<Block>& blocks) {
  std::string dataPart;
  for (const Block& block : blocks) {
    const std::string header = element("NutzdatenTicket", block.ticket) +
                               element("Empfaenger", block.receiver, attribute("id", block.receiverKind)) +
                               block.headerRest;
    dataPart +=
        element("Nutzdatenblock", element("NutzdatenHeader", header, attribute("version", block.headerVersion)) +
                                      element("Nutzdaten", block.userData()));
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
         element("Torvel", element("DatenTeil", dataPart), attribute("xmlns", "http://quelt.example/torvel/v11"));
}

std::string transferDocument(const Block& block) { return transferDocument(std::vector{block}); }

}  // namespace quelt::test
