/*
 * Translates fields and areas into the runtime's references and message placeholders, with index 1
 * on each level of the path.
 */
#include "generated/ustva_2023/language/References.h"

#include "runtime/eval/references/FeldReferenzBuilder.h"

namespace quelt_ustva_2023 {

using namespace torvelrules_46_0;

namespace {

FeldReferenz firstOccurrence(std::string_view name, bool isField, int depth) {
  FeldReferenzBuilder builder;
  // The flag tells the runtime whether the name is a field's name or an area's path.
  builder.setName(name).setFlag(isField).setFirstIndex(kKeinUsb);
  for (int level = 0; level < depth; ++level) builder.addIndex(1);
  return builder.build();
}

}  // namespace

FeldReferenz referenceTo(Field field) { return firstOccurrence(field.name(), /*isField=*/true, field.depth()); }

FeldReferenz referenceTo(Area area) { return firstOccurrence(area.path, /*isField=*/false, area.depth()); }

References::References(const Fields& fields) : reads(fields) {
  for (const Field& field : fields) list.push_back(referenceTo(field));
}

References::References(std::span<const Area> areas) {
  for (const Area& area : areas) {
    list.push_back(referenceTo(area));
    // An area adds one reference but all its fields to `reads`.
    for (const Field& field : area.fields()) reads.add(field);
  }
}

// Spells out the same indices as `firstOccurrence`, so the two must change together: a depth of 3
// appends `@1` three times.
std::string placeholder(Field field) {
  std::string text = "$" + std::string(field.name()) + "@" + std::to_string(kKeinUsb);
  for (int level = 0; level < field.depth(); ++level) text += "@1";
  return text + "$";
}

}  // namespace quelt_ustva_2023
