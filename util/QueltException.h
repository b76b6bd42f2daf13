#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace quelt::exception {

/// A failure that carries one of the host's result codes. It is no std::runtime_error.
class QueltException : public std::exception {
 public:
  static constexpr std::int32_t kUnknownError = 610001001;

  QueltException(std::int32_t errorCode, std::string message) : errorCode_(errorCode), message_(std::move(message)) {}
  explicit QueltException(std::string message) : QueltException(kUnknownError, std::move(message)) {}

  /// A null message counts as empty.
  QueltException(std::int32_t errorCode, const char* message)
      : QueltException(errorCode, std::string(message != nullptr ? message : "")) {}
  explicit QueltException(const char* message) : QueltException(kUnknownError, message) {}

  const char* what() const noexcept override { return message_.c_str(); }
  std::int32_t getErrorCode() const { return errorCode_; }
  const std::string& getMessage() const { return message_; }

 private:
  std::int32_t errorCode_;
  std::string message_;
};

}  // namespace quelt::exception
