#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Builds transfer documents. Every text is written as it stands, so it may hold markup.

namespace quelt::test {

/// The maker's number in Kz09 of the ready-made blocks.
inline constexpr const char* kMakerId = "12345";

/// One block. A path names a field below Anmeldungssteuern, such as "Steuerfall/Berater/Name".
struct Block {
  std::string ticket = "1";
  std::string headerVersion = "11";
  std::string receiverKind = "F";
  std::string receiver = "9143";
  /// Further elements of the header.
  std::string headerRest;
  std::string dataVersion = "2023";
  /// The element of the declaration kind.
  std::string declaration;
  /// Paths and values, in the order of the document.
  std::vector<std::pair<std::string, std::string>> fields;

  /// A new field goes behind its nearest relatives. A bare name that begins with "Kz", and "Jahr", "Zeitraum" and
  /// "Steuernummer", stand for that field of the declaration.
  Block& set(std::string_view path, std::string value);
  Block& remove(std::string_view path);

  /// Also makes the number's tax office the receiver.
  Block& setTaxNumber(const std::string& number);

  /// The element Anmeldungssteuern.
  std::string userData() const;
};

// Blocks without findings, for a taxpayer in Bavaria.

/// March 2023, with only what is mandatory.
Block voranmeldung();
/// The same with the entrepreneur's address and fifteen amounts.
Block typicalVoranmeldung();
Block dauerfristverlaengerung();
Block sondervorauszahlung();

/// With the tickets "1", "2" and so on.
std::vector<Block> repeated(const Block& block, std::size_t count);

std::string transferDocument(const std::vector<Block>& blocks);
std::string transferDocument(const Block& block);

}  // namespace quelt::test
