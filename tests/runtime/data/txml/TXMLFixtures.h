/*
 * Provides in-memory targets for a read, so that a test can look at everything the reader
 * delivered. `Block` owns one target of each kind and hands them all to the reader in a single
 * call. Nothing is cleared between reads, so a second `read` on the same block adds to what the
 * first one left.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/data/txml/TXMLReader.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/TestDaten.h"

namespace quelt::test {

struct Steuerung final : torvelrules_46_0::ISteuerungsInformation {
  std::string getTextA() const override { return art; }
  void setTextA(const std::string& text) override { art = text; }
  std::string getTextB() const override { return version; }
  void setTextB(const std::string& text) override { version = text; }
  const std::string& getTextC() const override { return anhaengeVersion; }
  void setTextC(const std::string& text) override { anhaengeVersion = text; }

  std::string art;
  std::string version;
  std::string anhaengeVersion;
};

struct Referenzen final : torvelrules_46_0::IReferenzInformation {
  std::string getReferenzId(const torvelrules_46_0::IIdentifier& feld) const override { return ids.getWert(feld); }
  void addReferenzId(const torvelrules_46_0::IIdentifier& feld, std::string id) override { ids.setWert(feld, id); }
  std::string getRabeId() const override { return rabeId; }
  void setRabeId(std::string id) override { rabeId = std::move(id); }
  std::string getVerifikationsId() const override { return verifikationsId; }
  void setVerifikationsId(std::string id) override { verifikationsId = std::move(id); }

  TestDaten ids;
  std::string rabeId;
  std::string verifikationsId;
};

/// All that a read fills.
struct Block {
  // Returns the block itself, so that `Block().read(xml).werte()` works in one expression. A
  // temporary block ends with that expression, so its results have to be copied out, not kept by
  // reference. When the reader throws, the block still holds what was stored until then.
  Block& read(std::string_view xml, const torvelrules_46_0::IXMLReader& reader = torvelrules_46_0::TXMLReader(true)) {
    reader.read(xml, {.steuerung = steuerung, .daten = daten, .aliase = &aliase, .referenzen = &referenzen}, logger,
                fehler);
    return *this;
  }

  std::vector<std::string> werte() const { return describe(daten); }

  Steuerung steuerung;
  TestDaten daten;
  TestDaten aliase;
  Referenzen referenzen;
  RecordingLogger logger;
  torvelrules_46_0::LesefehlerListe fehler;
};

}  // namespace quelt::test
