#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "runtime/checks/verifiers/Feldtypen.h"

namespace quelt::test {

/// Expects the error id, 0 for none, that the verifier of a predefined type answers for each value.
inline void expectIds(std::string_view typName, std::initializer_list<std::pair<std::string_view, int>> cases,
                      torvelrules_46_0::IDefdatenSteuernummer* defdaten = nullptr) {
  const auto& verifier = torvelrules_46_0::FeldtypVerifierFactory::getVerifier(typName);
  for (const auto& [wert, id] : cases) {
    EXPECT_EQ(static_cast<int>(verifier.verify(wert, defdaten)), id) << typName << " '" << wert << "'";
  }
}

}  // namespace quelt::test
