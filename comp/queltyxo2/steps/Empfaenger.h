#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "comp/queltyxo2/data/YXODaten.h"

namespace quelt::yxo2 {

/// The receiver that a block's header names, without surrounding white space. Every step takes it from here, so that
/// all of them agree on what it is.
struct Empfaenger {
  /// The kinds of receiver: a tax office, by its number, or a federal state, by its code.
  static constexpr std::string_view kFinanzamt = "F";
  static constexpr std::string_view kLand = "L";
  static constexpr std::size_t kPrefixLength = 2;

  explicit Empfaenger(const YXODaten& block);

  bool isFinanzamt() const { return id == kFinanzamt; }

  /// The whole name as an integer, or its prefix, which tells a tax office's state.
  std::optional<std::int32_t> getNumber() const;
  std::optional<std::int32_t> getPrefix() const;

  std::string id;
  std::string name;
};

}  // namespace quelt::yxo2
