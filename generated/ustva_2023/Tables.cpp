/*
 * Flattens the areas, fields and rules into plain records for the runtime. The records only point
 * at their texts and lists, so whatever is composed here is stored beside them first. That storage
 * is made of deques because appending to a deque leaves the existing elements where they are; in a
 * vector, growth would leave earlier records dangling.
 */
#include "generated/ustva_2023/Tables.h"

#include <map>

#include "generated/ustva_2023/model/Datenart.h"
#include "generated/ustva_2023/run/RuleBook.h"

namespace quelt_ustva_2023 {

using namespace torvelrules_46_0;

namespace {

// Shared by the records of all mandatory fields, which refer to it instead of holding a copy,
// hence its static lifetime.
constexpr unsigned kInEveryOccurrence[] = {kJederIndex};

/// "1,1,1" for a path of three elements.
std::string indexSpec(Field field) {
  std::string spec = "1";
  for (int level = 1; level < field.depth(); ++level) spec += ",1";
  return spec;
}

}  // namespace

Tables::Tables() {
  for (const Area& area : kAreas) container_.push_back({.pfadName = area.path});
  for (const Field& field : Field::all()) add(field);
  for (const RuleBody& body : RuleBook::get().all()) add(body);
}

void Tables::add(Field field) {
  const FieldRow& row = field.row();
  MetaFeldDaten feld{.nummer = field.number(),
                     .uniqueName = row.name,
                     .pfadName = keep(field.path()),
                     .pflichtKennung = row.mandatory,
                     .format = row.format,
                     .eingefuegtKennzeichen = row.eingefuegt,
                     .vordruckZeilennummer = row.line,
                     .druckText = row.caption,
                     .oberflaechenText = row.screenCaption};
  if (row.mandatory) feld.pflicht = feld.vordruckPflicht = kInEveryOccurrence;
  // A list of exactly one entry, pointing into the deque. A field without `kz` keeps the default.
  if (!row.kz.empty()) feld.sbKz = {&sbKz_.emplace_back(MetaSbKzDaten{.sb = kSachbereich, .kz = row.kz}), 1};
  felder_.push_back(feld);
}

void Tables::add(const RuleBody& body) {
  const Rule& rule = body.rule();

  // The model lists each field once, ordered by its number as a text: 100 comes before 49.
  std::map<std::string, Field> reads;
  // `emplace` ignores a key that is already there, so a field that the condition reads twice is
  // listed once.
  for (const Field& field : rule.when.reads()) reads.emplace(std::to_string(field.number()), field);
  auto& refs = refs_.emplace_back();
  for (const auto& [key, field] : reads) {
    refs.push_back({.feldNummer = field.number(), .indexSpec = keep(indexSpec(field))});
  }

  // The references are complete by now. Adding to `refs` later could move its elements away from
  // under the record.
  regeln_.push_back({.name = rule.name,
                     .pfadName = body.path(),
                     .fehlercode = rule.id,
                     .fehlertext = rule.text,
                     .regelart = rule.kind == kFehler ? "Fehler" : "Hinweis",
                     .refs = refs,
                     .fehlerfeld = keep(rule.field.path())});
}

}  // namespace quelt_ustva_2023
