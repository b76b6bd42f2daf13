/*
 * Holds three independent texts that the setters store and the getters hand back, each empty until
 * it is set.
 */
#pragma once

#include <string>

#include "comp/queltyxo2/Vocabulary.h"
#include "runtime/data/txml/ISteuerungsInformation.h"

namespace quelt::yxo2 {

/// Receives what a block's TXML says about itself.
class YxoSteuerungsInformation final : public rules::ISteuerungsInformation {
 public:
  std::string getTextA() const override { return art_; }
  std::string getTextB() const override { return version_; }
  // Refers to the member itself, so it changes with the next setTextC and ends with this object;
  // the other two getters return copies.
  const std::string& getTextC() const override { return anhaengeVersion_; }

  void setTextA(const std::string& text) override { art_ = text; }
  void setTextB(const std::string& text) override { version_ = text; }
  void setTextC(const std::string& text) override { anhaengeVersion_ = text; }

 private:
  std::string art_;
  std::string version_;
  std::string anhaengeVersion_;
};

}  // namespace quelt::yxo2
