#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "runtime/data/meta/FeldIndexSpec.h"

namespace torvelrules_46_0 {

/// A local mandatory-field rule: where only fields of one list were changed, those of a second list become mandatory
/// at the same occurrence.
class MetaLokalePflichtInfo {
 public:
  /// `meta` is borrowed. A range such as "1-3" limits the indexes that may fill an open position: `bereich1` on the
  /// first layer, `bereich2` on a field's own. An empty one means "0-0"; one without "-" throws `std::runtime_error`.
  MetaLokalePflichtInfo(const IMetaDataValidierung& meta, std::vector<FeldIndexSpec> ausloeser,
                        std::vector<FeldIndexSpec> abhaengige, std::string_view bereich1, std::string_view bereich2);

  const std::vector<FeldIndexSpec>& getAusloeser() const { return ausloeser_; }
  const std::vector<FeldIndexSpec>& getAbhaengige() const { return abhaengige_; }

  /// Adds the occurrences that this rule makes mandatory when `geaendert` were changed in the form copy `usb`.
  void collectDependentFields(const std::set<RtInternalIdentifier>& geaendert, int usb,
                              std::set<RtInternalIdentifier>& ergebnis) const;

 private:
  struct Bereich {
    bool contains(int index) const { return von <= index && index <= bis; }

    int von = 0;
    int bis = 0;
  };

  static Bereich parseBereich(std::string_view text);

  bool accepts(const RtInternalIdentifier& identifier, int position) const;
  /// The span of the accepted indexes at an open position.
  Bereich spanAt(const std::set<RtInternalIdentifier>& geaendert, int position) const;
  bool isTriggered(const std::set<RtInternalIdentifier>& geaendert, const std::vector<int>& indizes, int usb) const;

  std::vector<FeldIndexSpec> ausloeser_;
  std::vector<FeldIndexSpec> abhaengige_;
  Bereich bereich1_;
  Bereich bereich2_;
  std::set<int> offenePositionen_;
  const IMetaDataValidierung* meta_;
};

}  // namespace torvelrules_46_0
