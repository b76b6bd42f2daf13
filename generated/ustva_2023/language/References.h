#pragma once

#include <span>
#include <string>
#include <vector>

#include "generated/ustva_2023/language/FlatList.h"
#include "generated/ustva_2023/model/Field.h"
#include "runtime/eval/references/FeldReferenz.h"

// How the runtime is told of a field or an area. Nothing in this data type repeats, so every reference names the first
// occurrence on each level of its path, and no form copy.

namespace quelt_ustva_2023 {

using Fields = FlatList<Field>;

torvelrules_46_0::FeldReferenz referenceTo(Field field);
torvelrules_46_0::FeldReferenz referenceTo(Area area);

/// The references of one rule function, and the fields on which its result depends: for an area, all of its own.
struct References {
  explicit References(const Fields& fields);
  explicit References(std::span<const Area> areas);

  std::vector<torvelrules_46_0::FeldReferenz> list;
  Fields reads;
};

/// What stands for the field in a message text, such as "$Name_0@-2@1@1@1$". It is expanded when a finding is filed.
std::string placeholder(Field field);

}  // namespace quelt_ustva_2023
