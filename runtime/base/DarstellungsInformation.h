#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvelrules_46_0 {

/// A caller's wishes for how values are entered and shown, as texts by key and qualifier. The runtime reads only the
/// entries with an empty qualifier; `DarstellungsEinstellungen` interprets them.
class DarstellungsInformation {
 public:
  /// What an absent entry reads as.
  static constexpr std::string_view kNichtGesetzt = "null";
  /// The value that switches an option on.
  static constexpr std::string_view kJa = "j";

  static constexpr std::string_view kDezimalTrenner = "DezimalTrenner";
  static constexpr std::string_view kWertWahr = "WertWahr";
  static constexpr std::string_view kWertFalsch = "WertFalsch";
  static constexpr std::string_view kKonvertiereSteuernummer = "KonvertiereSteuernummer";
  static constexpr std::string_view kKonvertiereEnumerationen = "KonvertiereEnumerationen";
  static constexpr std::string_view kDatumTrenner = "DatumTrenner";
  static constexpr std::string_view kDatumBereichTrenner = "DatumBereichTrenner";
  static constexpr std::string_view kDatumReihenfolge = "DatumReihenfolge";
  static constexpr std::string_view kDatumNullenOptional = "DatumNullenOptional";

  struct Entry {
    std::string key;
    std::string qualifier;
    std::string value;
  };

  /// Adds or replaces an entry. Throws `std::runtime_error` for an empty key.
  void setWert(std::string_view key, std::string_view qualifier, std::string_view value);
  void setWert(std::string_view key, std::string_view value) { setWert(key, {}, value); }

  /// The stored value, valid until the next `setWert`, or "null".
  const std::string& getWert(std::string_view key, std::string_view qualifier = {}) const;
  /// Whether there is an entry, be its value "null" or not.
  bool contains(std::string_view key, std::string_view qualifier = {}) const;

  bool isEmpty() const { return entries_.empty(); }
  /// Ordered by key, then by qualifier.
  const std::vector<Entry>& getEntries() const { return entries_; }

 private:
  const Entry* find(std::string_view key, std::string_view qualifier) const;

  std::vector<Entry> entries_;
};

inline const std::string& getDarstellungsInformationWert(const DarstellungsInformation& information,
                                                         std::string_view key) {
  return information.getWert(key);
}

}  // namespace torvelrules_46_0
