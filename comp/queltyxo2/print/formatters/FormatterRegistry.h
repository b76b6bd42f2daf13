#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "comp/queltyxo2/print/formatters/Formatters.h"

namespace quelt::print2::businesslogic::formatter {

/// The formatter of each field format. Safe from any thread.
class FormatterRegistry {
 public:
  static const FormatterRegistry& getInstance();

  /// For an unknown format it logs an error and answers the formatter of "String".
  const Formatter& getFormatter(std::string_view formatName) const;

 private:
  FormatterRegistry();

  std::shared_ptr<const Formatter> default_;
  std::map<std::string_view, std::shared_ptr<const Formatter>> formatters_;
};

}  // namespace quelt::print2::businesslogic::formatter
