#pragma once

#include <stdexcept>
#include <string>

#include "host/api/Export.h"

namespace quelt::print2 {

/// The form cannot be produced. `what` gives the message, followed by the place of the throw in brackets.
class QUELT_API PrintException : public std::runtime_error {
 public:
  PrintException(const std::string& message, const std::string& sourceFile, int line)
      : std::runtime_error(message + " (" + sourceFile + ":" + std::to_string(line) + ")"),
        messageLength_(message.size()) {}

  std::string getMessage() const { return {what(), messageLength_}; }

 private:
  std::size_t messageLength_;
};

}  // namespace quelt::print2
