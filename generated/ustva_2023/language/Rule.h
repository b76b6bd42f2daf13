#pragma once

#include <string>
#include <string_view>

#include "generated/ustva_2023/language/Presence.h"
#include "generated/ustva_2023/language/Values.h"
#include "runtime/base/interfaces/IErgebnis.h"

namespace quelt_ustva_2023 {

inline constexpr auto kFehler = torvelrules_46_0::Meldungsart::kFehler;
inline constexpr auto kHinweis = torvelrules_46_0::Meldungsart::kHinweis;

/// Everything there is to say about a plausibility rule.
struct Rule {
  std::string name;
  /// `kFehler` or `kHinweis`.
  torvelrules_46_0::Meldungsart kind;
  /// The message id, a literal.
  std::string_view id;
  /// The field that a finding names. A partial validation runs the rule when this field has changed.
  Field field;
  /// The rule reports when this holds.
  Condition when;
  std::string text;
  /// The rule runs before the others, and even in a block without any data.
  bool runsFirst = false;
};

using Rules = FlatList<Rule>;

}  // namespace quelt_ustva_2023
