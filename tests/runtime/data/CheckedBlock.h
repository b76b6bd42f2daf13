/*
 * Fixture that runs the formal check on one block of test values. Construction hands the values to
 * the store that lives in the command, check() runs the command, and findings, log lines and
 * stored values are then read from the members. Since the rule object fails the test when called,
 * a test that uses the block also proves that the formal check alone starts no rule.
 */
#pragma once

#include <utility>

#include <gtest/gtest.h>

#include "runtime/data/check/CheckCommand.h"
#include "tests/support/RecordingErgebnis.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/TestDatenart.h"

namespace quelt::test {

/// Fails the test when the formal check starts a rule.
struct ForbiddenRules : torvelrules_46_0::IValidatorIntern {
  using Controller = torvelrules_46_0::MainValidatorController;
  using Modus = torvelrules_46_0::ValidierungsModus;

  void starteLauf(Controller&) const override { ADD_FAILURE(); }
  void runRegeln(Controller&, const Modus&) const override { ADD_FAILURE(); }
  void runTeilvalidierung(Controller&, const Modus&, const torvelrules_46_0::IdentifiersByName&) const override {
    ADD_FAILURE();
  }
};

/// A block of the test data type with the command that checks it.
struct CheckedBlock {
  explicit CheckedBlock(std::initializer_list<TestWert> werte,
                        const torvelrules_46_0::IMetaDataValidierung& meta = testMeta(),
                        torvelrules_46_0::ValidierungsModus modus = {})
      : daten(werte), command(regeln, std::move(modus), meta, logger), speicher(command.getSpeicher()) {
    speicher.setDaten(daten);
  }

  torvelrules_46_0::FeldWerteSpeicher& check(
      const std::set<torvelrules_46_0::RtInternalIdentifier>* selection = nullptr) {
    command.formalCheck(selection, ergebnis);
    return speicher;
  }

  // The declaration order matters, because members are built in this order: command needs regeln
  // and logger, and speicher refers to the store that command hands out.
  TestDaten daten;
  RecordingLogger logger;
  RecordingErgebnis ergebnis;
  ForbiddenRules regeln;
  torvelrules_46_0::CheckCommand command;
  torvelrules_46_0::FeldWerteSpeicher& speicher;
};

inline torvelrules_46_0::RtInternalIdentifier id(std::string name, std::vector<int> indizes,
                                                 int usb = torvelrules_46_0::kKeinUsb) {
  return {std::move(name), std::move(indizes), usb};
}

}  // namespace quelt::test
