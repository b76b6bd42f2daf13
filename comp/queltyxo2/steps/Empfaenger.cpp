#include "comp/queltyxo2/steps/Empfaenger.h"

#include "util/Conversions.h"
#include "util/Strings.h"

namespace quelt::yxo2 {

Empfaenger::Empfaenger(const YXODaten& block)
    : id(util::trim(block.getEmpfaengerId())), name(util::trim(block.getEmpfaenger())) {}

std::optional<std::int32_t> Empfaenger::getNumber() const { return util::tryParseInt(name); }

std::optional<std::int32_t> Empfaenger::getPrefix() const { return util::tryParseInt(name.substr(0, kPrefixLength)); }

}  // namespace quelt::yxo2
