#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "comp/queltyxo2/CheckedAt.h"
#include "comp/queltyxo2/Vocabulary.h"
#include "host/api/Request.h"

namespace quelt::yxo2 {

/// Tells a row of a repeated group by what it holds rather than by its position.
struct SemantischerIndex {
  std::string name;
  std::string wert;

  bool operator==(const SemantischerIndex&) const = default;
};

/// One error or hint, with the elements that the result document has for it.
struct Pruefmeldung {
  std::string nutzdatenticket;
  std::string feldidentifikator;
  std::string mehrfachzeilenindex;
  std::string lfdNrVordruck;
  std::string vordruckZeilennummer;
  std::vector<SemantischerIndex> semantischeIndizes;
  std::string untersachbereich;
  std::string privateKennnummer;
  std::string regelName;
  std::string fachlicheId;
  std::string text;

  bool operator==(const Pruefmeldung&) const = default;
};

/// How many errors and hints a result document lists.
struct Listengrenzen {
  std::size_t fehler = std::numeric_limits<std::size_t>::max();
  std::size_t hinweise = std::numeric_limits<std::size_t>::max();
};

/// All that the steps of one request have found, in the order in which they found it. Past its limits it counts what
/// it is given and keeps nothing of it: a document may hold far more findings than a result document can list.
class Bearbeitungsergebnis {
 public:
  using TextByTicket = std::map<std::string, std::string>;

  /// Holds for what is added from now on.
  void begrenze(Listengrenzen grenzen) { grenzen_ = grenzen; }
  /// Whether the next error or hint would be kept, so that one past the limit need not even be built.
  bool behaeltFehler() const { return fehler_.size() < grenzen_.fehler; }
  bool behaeltHinweis() const { return hinweise_.size() < grenzen_.hinweise; }

  void addFehler(Pruefmeldung meldung) { add(fehler_, anzahlFehler_, grenzen_.fehler, std::move(meldung)); }
  void addHinweis(Pruefmeldung meldung) { add(hinweise_, anzahlHinweise_, grenzen_.hinweise, std::move(meldung)); }
  /// One past the limit, which need not be built.
  void zaehleFehler() { ++anzahlFehler_; }
  void zaehleHinweis() { ++anzahlHinweise_; }

  /// An error of a whole block.
  void addFehlerMitId(std::string ticket, std::int32_t id, std::string text) {
    addFehler({.nutzdatenticket = std::move(ticket), .fachlicheId = std::to_string(id), .text = std::move(text)});
  }

  /// The same with the host's text for the number.
  void addFehlerMitNummer(std::string ticket, std::int32_t nummer, const iface::IMessageTexts& texts) {
    addFehlerMitId(std::move(ticket), nummer, texts.getText(nummer));
  }

  /// Those that are kept.
  const std::vector<Pruefmeldung>& getFehler() const { return fehler_; }
  const std::vector<Pruefmeldung>& getHinweise() const { return hinweise_; }
  /// Also those past the limits.
  std::size_t getAnzahlFehler() const { return anzahlFehler_; }
  std::size_t getAnzahlHinweise() const { return anzahlHinweise_; }

  /// Both throw `std::out_of_range` past the end.
  const Pruefmeldung& getFehler(std::size_t index) const { return checkedAt(fehler_, index); }
  const Pruefmeldung& getHinweis(std::size_t index) const { return checkedAt(hinweise_, index); }

  /// A ticket keeps the first text that it is given.
  void addTelenummer(const std::string& ticket, const std::string& text) { telenummern_.emplace(ticket, text); }
  void addOrdnungsbegriff(const std::string& ticket, const std::string& text) {
    ordnungsbegriffe_.emplace(ticket, text);
  }
  const TextByTicket& getTelenummern() const { return telenummern_; }
  const TextByTicket& getOrdnungsbegriffe() const { return ordnungsbegriffe_; }

  /// A remark for the host, outside the result document.
  const std::string& getMeldungstext() const { return meldungstext_; }
  void setMeldungstext(std::string text) { meldungstext_ = std::move(text); }

 private:
  static void add(std::vector<Pruefmeldung>& meldungen, std::size_t& anzahl, std::size_t grenze, Pruefmeldung meldung) {
    ++anzahl;
    if (meldungen.size() < grenze) meldungen.push_back(std::move(meldung));
  }

  Listengrenzen grenzen_;
  std::vector<Pruefmeldung> fehler_;
  std::vector<Pruefmeldung> hinweise_;
  std::size_t anzahlFehler_ = 0;
  std::size_t anzahlHinweise_ = 0;
  std::string meldungstext_;
  TextByTicket telenummern_;
  TextByTicket ordnungsbegriffe_;
};

}  // namespace quelt::yxo2
