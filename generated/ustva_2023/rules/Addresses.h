#pragma once

#include "generated/ustva_2023/language/Rule.h"

namespace quelt_ustva_2023 {

/// The rules on name and address of `kBerater` or `kUnternehmer`. A party has one of four kinds of address: domestic,
/// foreign, a post-office box, or a large customer's postcode (GKPLZ) with its town.
Rules addressRules(Area party);

}  // namespace quelt_ustva_2023
