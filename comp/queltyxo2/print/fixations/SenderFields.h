#pragma once

#include <array>
#include <cstdint>
#include <string>

// How a data type tells `BaseFixation2` where a sender's name and address lie. An empty path is a field that the data
// type does not have.

namespace quelt::print2::businesslogic {

/// One of the form's sender blocks. Its variables are "export.absender.<number>." and "ueberschrift", "name",
/// "strasseMitHausNr", "plzort", "telefonnr" or "email".
struct SenderBlock {
  int number = 0;
  std::string heading;
};

struct ShortSenderPaths {
  std::string name;
  std::string strasse;
  std::string plz;
  std::string ort;
  std::string telefon;
  std::string email;
};

struct SenderPaths {
  std::string bezeichnung;
  std::string vorname;
  std::string name;
  std::string str;
  std::string hausnummer;
  std::string hNrZusatz;
  std::string plz;
  std::string ort;
  std::string land;
  std::string auslandsPlz;
  std::string postfach;
  std::string postfachPlz;
  std::string postfachOrt;
  std::string gkPlz;
  std::string telefon;
  std::string email;
};

/// Which of a sender's fields make up the printed name.
enum class NameRule : std::int32_t { kFullName = 0, kSurname = 1, kOrganisation = 2, kSurnameOnly = 3 };

/// A sender's fields by their names, each of which is appended to `containerPath`. The places count from 1, and those
/// not listed are not read.
struct SenderFieldNames {
  using Address = std::array<std::string, 8>;

  NameRule nameRule = NameRule::kFullName;
  std::string containerPath;
  /// 1 title, 2 organisation, 4 first name, 5 surname, 8 telephone, 9 e-mail.
  std::array<std::string, 9> person;
  /// Each: 1 street, 2 house number, 3 its addition, 5 postcode, 6 place, 7 country, 8 post-office box.
  Address domestic;
  Address foreign;
  Address postOfficeBox;
};

}  // namespace quelt::print2::businesslogic
