#pragma once

#include <string>

namespace torvelrules_46_0 {

/// What a TXML document says about itself. All three texts are empty at first.
class ISteuerungsInformation {
 public:
  virtual ~ISteuerungsInformation() = default;

  /// The data kind: the root's "art" attribute or its default.
  virtual std::string getTextA() const = 0;
  virtual void setTextA(const std::string& text) = 0;

  /// The data version: the root's "version" attribute.
  virtual std::string getTextB() const = 0;
  virtual void setTextB(const std::string& text) = 0;

  /// The attachments version: the "version" attribute of `Anhaenge`.
  virtual const std::string& getTextC() const = 0;
  virtual void setTextC(const std::string& text) = 0;
};

}  // namespace torvelrules_46_0
