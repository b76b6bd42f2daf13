#pragma once

#include "runtime/data/txml/IXMLWriter.h"

namespace torvelrules_46_0 {

class IMetaDatenartVZApp;

/// Writes TXML without any whitespace: in each group the fields and then the sub-groups, both in the model's order.
/// Transient fields and entries under a container's path are left out. Safe from any thread.
class TXMLWriter final : public IXMLWriter {
 public:
  /// The metadata is borrowed. Throws `std::invalid_argument` when its "PfadDV" is false.
  explicit TXMLWriter(const IMetaDatenartVZApp& datenart);

  using IXMLWriter::write;
  /// Refuses `zusatzDaten` and a `vorsatz`, a path that the model lacks, too few indexes, gaps in the indexes and, with
  /// a newer schema, anything beside the inner level of doubled attachments. References are written only for a data
  /// type with the annotation "RABE_DV".
  std::string write(const IDaten& daten, const ZusatzDaten* zusatzDaten, const IReferenzInformation* referenzen,
                    const XMLWriterParameter& parameter) const override;

 private:
  const IMetaDatenartVZApp& datenart_;
};

}  // namespace torvelrules_46_0
