#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "generated/ustva_2023/model/Field.h"
#include "runtime/data/meta/MetaDaten.h"

namespace quelt_ustva_2023 {

class RuleBody;

/// The areas, fields and rules as the records from which the runtime builds its metadata model. They are valid while
/// this object lives.
class Tables {
 public:
  Tables();
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  std::span<const torvelrules_46_0::MetaContainerDaten> container() const { return container_; }
  std::span<const torvelrules_46_0::MetaFeldDaten> felder() const { return felder_; }
  std::span<const torvelrules_46_0::MetaRegelDaten> regeln() const { return regeln_; }

 private:
  void add(Field field);
  void add(const RuleBody& body);
  std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }

  std::vector<torvelrules_46_0::MetaContainerDaten> container_;
  std::vector<torvelrules_46_0::MetaFeldDaten> felder_;
  std::vector<torvelrules_46_0::MetaRegelDaten> regeln_;

  // What the records point at.
  std::deque<std::string> texts_;
  std::deque<torvelrules_46_0::MetaSbKzDaten> sbKz_;
  std::deque<std::vector<torvelrules_46_0::MetaRegelRefDaten>> refs_;
};

}  // namespace quelt_ustva_2023
