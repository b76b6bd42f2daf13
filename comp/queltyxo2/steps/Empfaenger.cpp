#include "comp/queltyxo2/steps/Empfaenger.h"

#include <typeinfo>

#include "util/Conversions.h"
#include "util/Strings.h"

namespace quelt::yxo2 {
namespace {

std::optional<std::int32_t> toNumber(std::string_view text) {
  try {
    return util::parseInt(text);
  } catch (const std::bad_cast&) {
    return std::nullopt;
  }
}

}  // namespace

Empfaenger::Empfaenger(const YXODaten& block)
    : id(util::trim(block.getEmpfaengerId())), name(util::trim(block.getEmpfaenger())) {}

std::optional<std::int32_t> Empfaenger::getNumber() const { return toNumber(name); }

std::optional<std::int32_t> Empfaenger::getPrefix() const { return toNumber(name.substr(0, 2)); }

}  // namespace quelt::yxo2
