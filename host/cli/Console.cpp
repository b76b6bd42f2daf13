/*
 * Sends documents to the standard output and labelled lines to the standard error, where a
 * terminal may also show a progress line. Whatever is written next first calls clearProgress,
 * which blanks as many columns as showProgress noted. Text in labelled lines goes through
 * printable; documents pass unchanged.
 */
#include "host/cli/Console.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "host/cli/LogLevels.h"
#include "host/services/MessageTexts.h"
#include "util/Utf8.h"

namespace quelt::host::cli {
namespace {

std::string printable(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string result;
  while (!text.empty()) {
    if (const std::optional<char32_t> code = util::firstCodePoint(text); code && !util::isControl(*code)) {
      result += util::popCharacter(text);
    } else {
      const auto byte = static_cast<unsigned char>(text.front());
      // Byte 27 becomes \x1B, as 27 / 16 is 1 and 27 % 16 is 11. One byte is dropped, and decoding
      // starts again at the next.
      result += {'\\', 'x', kHexDigits[byte / 16], kHexDigits[byte % 16]};
      text.remove_prefix(1);
    }
  }
  return result;
}

bool put(std::FILE* stream, std::string_view text) {
  return text.empty() || (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0);
}

}  // namespace

Console::Console() : isTerminal_(isatty(STDERR_FILENO) != 0) {}

void Console::write(std::string_view document) {
  clearProgress();
  // After a failure further documents are dropped, so it is reported once.
  if (document.empty() || outputFailed_) return;
  if (put(stdout, document) && (document.ends_with('\n') || put(stdout, "\n"))) return;
  outputFailed_ = true;
  // The message is built before say writes anything, so errno is still that of the failed output.
  say("cannot write to the standard output: " + std::generic_category().message(errno));
}

void Console::say(std::string_view text) { writeLine("quelt-host", text); }

void Console::log(iface::LogLevel level, std::string_view text) {
  writeLine(kLogLevelNames[std::min(static_cast<std::size_t>(level), kLogLevelNames.size() - 1)], text);
}

void Console::showResult(iface::ResultCode code) {
  writeLine("result " + std::to_string(iface::toNumber(code)), meaningOf(code));
}

void Console::showProgress(iface::ProgressPhase phase, std::size_t done, std::size_t total) {
  constexpr std::size_t kUpdatesPerPhase = 100;
  // With 1000 blocks the step is 1000 / 100 + 1 = 11, so 0, 11, 22 and so on are shown; the 1
  // keeps the divisor above zero for small totals.
  if (!isTerminal_ || done % (total / kUpdatesPerPhase + 1) != 0) return;
  clearProgress();
  const std::string line = (phase == iface::ProgressPhase::kReading ? "reading: " : "checking: ") +
                           std::to_string(done) + " of " + std::to_string(total) + " blocks";
  put(stderr, line);
  progressWidth_ = line.size();
}

void Console::writeLine(std::string_view label, std::string_view text) {
  clearProgress();
  put(stderr, std::string(label) + ": " + printable(text) + '\n');
}

void Console::clearProgress() {
  if (progressWidth_ > 0) put(stderr, '\r' + std::string(progressWidth_, ' ') + '\r');
  progressWidth_ = 0;
}

}  // namespace quelt::host::cli
