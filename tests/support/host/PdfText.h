#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/host/Shell.h"

namespace quelt::test {

/// The text of each page as pdftotext lays it out, without empty lines and with one blank between the words of a line.
/// Throws when pdftotext has anything to say about the file.
inline std::vector<std::string> pagesOf(const std::string& pdfFile) {
  const ShellResult result = runShell("pdftotext -layout -enc UTF-8 " + shellWord(pdfFile) + " -");
  if (result.status != 0 || !result.err.empty()) throw std::runtime_error("pdftotext: " + result.err);

  std::vector<std::string> pages;
  std::istringstream all(result.out);
  for (std::string page; std::getline(all, page, '\f');) {
    std::string& text = pages.emplace_back();
    for (const char byte : page) {
      const bool atLineStart = text.empty() || text.back() == '\n';
      if (byte == ' ' && (atLineStart || text.back() == ' ')) continue;
      if (byte != '\n' || !atLineStart) text += byte;
    }
  }
  return pages;
}

}  // namespace quelt::test
