/*
 * Exercises the services that the host offers: typed settings, the log and access to files. A
 * RecordedLog takes over the global logger for as long as it lives, so its position in a test
 * decides which lines it receives. The file tests work in a temporary folder of their own.
 */
#include <filesystem>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "host/services/Files.h"
#include "host/services/Settings.h"
#include "tests/support/host/RecordedLog.h"
#include "tests/support/host/TemporaryFolder.h"

namespace quelt::host {
namespace {

using iface::LogLevel;
using Access = iface::IFileSystemObject::Access;

TEST(Settings, AnswerOnlyForTheKindOfValueThatAKeyHolds) {
  Settings settings;
  settings.set("text", "7").set("number", 7).set("gone", true).remove("gone");
  EXPECT_EQ(settings.getText("text"), "7");
  EXPECT_EQ(settings.getInteger("number"), 7);
  // Values are not converted, so the text "7" is no integer. A wrong kind and a removed key give
  // the same answer.
  EXPECT_EQ(settings.getInteger("text"), std::nullopt);
  EXPECT_EQ(settings.getBool("number"), std::nullopt);
  EXPECT_EQ(settings.getBool("gone"), std::nullopt);
}

TEST(Log, GoesToTheInnermostScopeFromItsLevelOn) {
  // No RecordedLog is alive yet, and without one even errors are disabled.
  EXPECT_FALSE(logger().isEnabled(LogLevel::kError));
  test::RecordedLog outer(LogLevel::kWarning);
  {
    test::RecordedLog inner(LogLevel::kTrace);
    logger().log(LogLevel::kTrace, "inside");
    EXPECT_THAT(inner.lines, testing::ElementsAre("inside"));
  }
  // The inner log has ended, so lines go to the outer one again, with its higher level.
  logger().log(LogLevel::kInfo, "too low");
  logger().log(LogLevel::kWarning, "outside");
  EXPECT_THAT(outer.lines, testing::ElementsAre("outside"));
}

TEST(Log, LosesNoLineOfSeveralThreads) {
  test::RecordedLog log;
  std::vector<std::jthread> threads(4);
  for (std::jthread& thread : threads) {
    thread = std::jthread([] {
      for (int line = 0; line < 5000; ++line) logger().log(LogLevel::kError, "line");
    });
  }
  // Clearing the vector joins the threads, so nothing writes to the lines while they are counted:
  // 4 x 5000 = 20000.
  threads.clear();
  EXPECT_EQ(log.lines.size(), 20000U);
}

TEST(Files, RemoveOnlyTheProbeThatTheyCreated) {
  const test::TemporaryFolder folder;
  const std::string existing = folder.write("existing.pdf", "content");
  FileSystemObject file;

  file.setPath(folder / "probe.pdf");
  EXPECT_FALSE(file.hasAccess(Access::kExists));
  ASSERT_TRUE(file.create());
  EXPECT_TRUE(file.hasAccess(Access::kWrite));
  file.setPath(existing);
  // The path is existing.pdf by now, but the file to remove is the one that create() made.
  file.removeCreated();
  EXPECT_FALSE(std::filesystem::exists(folder / "probe.pdf"));

  EXPECT_FALSE(file.create());
  file.removeCreated();
  EXPECT_EQ(file.read(), "content");
}

TEST(Files, CreateNothingThroughALink) {
  const test::TemporaryFolder folder;
  // The target does not exist. Opening such a link to create a file would normally create the
  // target.
  std::filesystem::create_symlink(folder / "target", folder / "link");
  FileSystemObject file;
  file.setPath(folder / "link");
  EXPECT_FALSE(file.create());
  EXPECT_FALSE(std::filesystem::exists(folder / "target"));
}

TEST(Files, AreReadWholeOrNotAtAll) {
  const test::TemporaryFolder folder;
  // Zero bytes and a Windows line end show that the content is neither cut short nor translated.
  const std::string content = std::string(100'000, '\0') + "\r\n";
  FileSystemObject file;
  file.setPath(folder.write("large", content));
  EXPECT_TRUE(file.read() == content);
  for (const std::string& path : {folder / "missing", folder.path()}) {
    file.setPath(path);
    EXPECT_EQ(file.read(), std::nullopt) << path;
  }
}

}  // namespace
}  // namespace quelt::host
