#pragma once

#include <string>
#include <string_view>

namespace torvelrules_46_0 {

class FeldWerteSpeicher;
class IMetaDataValidierung;
class IterationState;
struct ValidierungsModus;

/// What the placeholders of a rule's message stand for at one iteration state. A placeholder is written between two
/// "$"; `ref` is a reference in text form (see ReferenceText.h):
///
///   $$                     a dollar sign
///   $ref$                  the field's path text, again between two "$", for the caller to resolve
///   $ref.Wert$             its value as delivered
///   $ref->column$          that column of its enumeration
///   $#ref$                 its last index; "?" when its semantic index selects nothing
///   $#2$                   the state's index on that repetition layer, counted from 0
///   $#2+1$, $#2-1$         the state's last index plus or minus the second number, at least 0
///   $#Usb$                 the delivered number of the state's form copy
///   $#LfdNr.AnlageNBez$    the person whom the state's first or second form belongs to
///   $index(name).Wert$     the value of the index field `name` in the state's row, as it is displayed
///   $index(name)->column$  that column of the index field's enumeration
class Placeholders {
 public:
  /// Borrows its arguments. With `behalteUsb`, path texts carry the delivered form-copy number, else the assigned one.
  Placeholders(const FeldWerteSpeicher& speicher, const IMetaDataValidierung& meta, const ValidierungsModus& modus,
               const IterationState& state, bool behalteUsb)
      : speicher_(speicher), meta_(meta), modus_(modus), state_(state), behalteUsb_(behalteUsb) {}

  /// Throws like `feldReferenzAusText`, and `std::runtime_error` for an index that the state does not have.
  std::string expand(std::string_view text) const;

 private:
  std::string expandOne(std::string_view placeholder) const;
  std::string indexText(std::string_view placeholder) const;
  std::string indexFeldText(std::string_view placeholder) const;
  std::string indexFeldWert(const std::string& feldName) const;
  std::string deliveredValue(std::string_view referenz) const;
  std::string pathText(std::string_view referenz) const;

  const FeldWerteSpeicher& speicher_;
  const IMetaDataValidierung& meta_;
  const ValidierungsModus& modus_;
  const IterationState& state_;
  bool behalteUsb_;
};

}  // namespace torvelrules_46_0
