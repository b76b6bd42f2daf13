#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// Failures of the runtime itself. What is wrong with user data is a finding and goes to the result sink instead.

namespace torvelrules_46_0 {

/// A failure that names the data type being processed.
class TorvelRulesException : public std::runtime_error {
 public:
  TorvelRulesException(std::string anwendung, std::string version, std::string datenart, const std::string& message)
      : std::runtime_error(message),
        anwendung_(std::move(anwendung)),
        version_(std::move(version)),
        datenart_(std::move(datenart)) {}

  const std::string& getAnwendung() const { return anwendung_; }
  const std::string& getVersion() const { return version_; }
  const std::string& getDatenart() const { return datenart_; }

  /// A copy of the message.
  virtual std::string getText() const { return what(); }

 private:
  std::string anwendung_;
  std::string version_;
  std::string datenart_;
};

/// User data could not be read as XML.
class XMLException : public TorvelRulesException {
 public:
  using TorvelRulesException::TorvelRulesException;
};

/// A rule could not be evaluated.
class ValidatorException : public TorvelRulesException {
 public:
  using TorvelRulesException::TorvelRulesException;
};

/// A value cannot be converted because it is formally invalid under the display settings.
class FormalUngueltigException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The caller's display information is invalid.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The integer part of an invalid number was asked for.
class DivisionByZero : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The error for a rule that asks for something impossible. It fails that rule, not the validation.
inline std::runtime_error faultyRuleSet(const std::string& reason) {
  return std::runtime_error("Fehlerhafte Codeerzeugung: " + reason);
}

}  // namespace torvelrules_46_0
