#pragma once

#include <array>

#include "generated/ustva_2023/language/Condition.h"

// The conditions on what is given and what is not. A value that failed the formal check, or that a partial validation
// is not about, is neither filled nor missing.

namespace quelt_ustva_2023 {

/// A test of any mixture of fields and lists of fields: `missing(street, Ort)`.
struct FieldTest {
  Condition operator()(const auto&... fields) const {
    return Condition(overList(function, References(Fields{Fields(fields)...})));
  }

  ListFunction<Condition::Result> function;
};

/// A test of one or more areas.
struct AreaTest {
  Condition operator()(auto... areas) const { return Condition(overList(function, References(std::array{areas...}))); }

  ListFunction<Condition::Result> function;
};

/// All hold a value.
inline constexpr FieldTest filled{&Controller::allFieldsFilled};
inline constexpr FieldTest anyFilled{&Controller::anyFieldFilled};
/// None holds a value.
inline constexpr FieldTest missing{&Controller::allFieldsMissing};
inline constexpr FieldTest anyMissing{&Controller::anyFieldMissing};
/// Some are filled and others missing.
inline constexpr FieldTest partlyFilled{&Controller::fieldsNotFilledTogether};

/// All occur in the data.
inline constexpr AreaTest present{&Controller::allContainersPresent};
inline constexpr AreaTest anyPresent{&Controller::anyContainerPresent};

}  // namespace quelt_ustva_2023
