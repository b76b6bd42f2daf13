#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "host/services/Processor.h"
#include "tests/support/host/RecordedLog.h"
#include "tests/support/host/TransferDocument.h"

// The build names the files under test: QUELT_MODULE, QUELT_PROGRAM and, for the repository, QUELT_SOURCE_DIR.

namespace quelt::test {

namespace iface = host::iface;

/// The module as a host has it: loaded from its file.
class ModuleTest : public testing::Test {
 protected:
  host::Outcome check(std::string_view document) const {
    return host::Processor(module, settings).check(document, options);
  }
  host::Outcome check(const Block& block) const { return check(transferDocument(block)); }
  host::Outcome check(const std::vector<Block>& blocks) const { return check(transferDocument(blocks)); }

  /// Warnings and errors.
  RecordedLog log;
  host::Module module{QUELT_MODULE};
  host::Settings settings;
  host::RequestOptions options{.makerId = kMakerId};
};

/// The code as its number: the tests hold the module to the numbers that hosts know.
inline int codeOf(const host::Outcome& outcome) { return iface::toNumber(outcome.code); }

/// The contents of all elements of that name, which have no attributes.
inline std::vector<std::string> textsOf(const std::string& name, const std::string& xml) {
  const std::string start = "<" + name + ">";
  std::vector<std::string> texts;
  for (std::size_t at = xml.find(start); at != std::string::npos; at = xml.find(start, at)) {
    at += start.size();
    texts.push_back(xml.substr(at, xml.find("</" + name + ">", at) - at));
  }
  return texts;
}

}  // namespace quelt::test
