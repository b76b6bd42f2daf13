#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/Request.h"
#include "host/api/ResultCode.h"

// How a module hands one block to the host's print engine.

namespace quelt::print2 {
class ObjectFactory;
}

namespace quelt::plugin2::iface {

/// Names one occurrence of a field.
class QUELT_API IPrintIdentifier {
 public:
  virtual ~IPrintIdentifier() = default;

  virtual const std::string& getPfad() const = 0;
  /// One for each level of the path, counted from 1.
  virtual const std::vector<std::int32_t>& getIndizes() const = 0;
  /// The number of the form copy, -2 for none.
  virtual std::int32_t getUsb() const = 0;
  virtual const std::string& getIndexLieferung() const = 0;
};

/// A walk over a block's values, by path: while `hasNext`, read the entry, then call `next`.
class QUELT_API IPrintDatenIterator {
 public:
  virtual ~IPrintDatenIterator() = default;

  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  /// Valid while the block is not changed.
  virtual const IPrintIdentifier& getIdentifier() const = 0;
  virtual std::string getWert() const = 0;
};

/// The printed forms that only the host knows. Each has no value when the host cannot give one.
class QUELT_API PrintSupport {
 public:
  struct FinanzamtName {
    std::string name;
    /// A second line, such as a branch office; may be empty.
    std::string zusatz;
  };

  virtual ~PrintSupport() = default;

  virtual std::optional<std::string> formatStNr(std::string_view steuernummer) const = 0;
  virtual std::optional<FinanzamtName> getFinanzamtName(std::string_view finanzamtsnummer) const = 0;
  virtual std::optional<std::string> convertToBescheidEWAz(std::string_view aktenzeichen) const = 0;
};

/// One block's values and what the data type says of its fields. A field that the data type does not know gets empty
/// texts, 0 and false.
class QUELT_API IPrintDaten {
 public:
  virtual ~IPrintDaten() = default;

  // Values. A path alone names the field's first occurrence.

  virtual std::string getWert(const IPrintIdentifier& identifier) const = 0;
  virtual bool hasFeld(const std::string& pfad) const = 0;
  virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
  /// A walk from that field to the end of the block; null when the block does not hold it.
  virtual std::unique_ptr<IPrintDatenIterator> createIteratorAt(const std::string& pfad) const = 0;
  virtual std::string getPfadText(const IPrintIdentifier& identifier) const = 0;

  // Fields.

  virtual std::string getKennzahl(const IPrintIdentifier& identifier) const = 0;
  virtual std::string getSachbereich(const IPrintIdentifier& identifier) const = 0;
  /// While set, the two above are empty.
  virtual void setSbKzIgnoriert(bool ignoriert) = 0;
  virtual std::string getFeldtyp(const IPrintIdentifier& identifier) const = 0;
  virtual std::string getFormat(const IPrintIdentifier& identifier) const = 0;
  virtual std::string getSonderdruck(const IPrintIdentifier& identifier) const = 0;
  /// -1 for a field whose format has none.
  virtual std::int32_t getNachkommastellen(const IPrintIdentifier& identifier) const = 0;
  virtual bool isErsteSeiteFeld(const IPrintIdentifier& identifier) const = 0;
  /// The display text of an enumeration's key, or the key itself.
  virtual std::string getEnumerationText(const std::string& pfad, const std::string& wert) const = 0;

  // The data type.

  /// Whether fields go by their paths rather than by their names.
  virtual bool isPfadDV() const = 0;
  /// The path of a field that goes by its name.
  virtual std::optional<std::string> getPfadName(const std::string& name) const = 0;
  /// Reserved.
  virtual bool alwaysFalse() const = 0;

  // This print.

  virtual const IControlData& getPrintContext() const = 0;
  virtual const PrintSupport& getPrintSupport() const = 0;
  virtual const INutzdatenblock& getNutzdatenblock() const = 0;
  /// Counted from 0.
  virtual std::int32_t getBlockIndex() const = 0;
  virtual std::int32_t getBlockCount() const = 0;
  virtual std::string getPdfDateiname() const = 0;
};

/// The data type's processing properties as name and value, in the module's order.
using ProcessingProperties = std::vector<std::pair<std::string, std::string>>;

/// One PDF to create. Everything is borrowed for the call.
struct PrintJob {
  IRequest& request;
  IPrintDaten& printDaten;
  /// Creates the module's classes that the template names.
  const print2::ObjectFactory& objectFactory;
  const ProcessingProperties& properties;
  std::string_view templateText;
  /// The request has several blocks, and the file name tells them apart.
  bool numbered = false;
  /// Passed through for the engine's own use.
  bool engineFlag = false;
};

class QUELT_API IPrintEngine {
 public:
  virtual ~IPrintEngine() = default;

  /// Writes the file that the print data name. What the module's classes throw may pass through.
  virtual ResultCode createPdf(const PrintJob& job) = 0;
};

}  // namespace quelt::plugin2::iface
