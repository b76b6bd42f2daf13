/*
 * Checks replaceFile() on real files: what it preserves when it succeeds, and that a failure
 * leaves nothing behind.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host/print/PrintFailure.h"
#include "host/print/ReplaceFile.h"
#include "host/services/Files.h"
#include "tests/support/host/TemporaryFolder.h"

namespace quelt::host::print {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, KeepsThePermissionsOfAFileAndTheLinkToIt) {
  const test::TemporaryFolder folder;
  // The old content is longer than the new one, so a file that was overwritten but not shortened
  // would fail the comparison.
  fs::permissions(folder.write("private.pdf", "old and long"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("private.pdf", folder / "link.pdf");

  replaceFile(folder / "link.pdf", "new");
  EXPECT_EQ(readFile(folder / "private.pdf"), "new");
  EXPECT_EQ(fs::status(folder / "private.pdf").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(fs::is_symlink(folder / "link.pdf"));
}

TEST(ReplaceFile, LeavesTheFolderAsItWasWhenThePathIsUnfit) {
  const test::TemporaryFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
  // In turn a pipe, a folder, a file in a missing folder, and a name beyond the usual limit of 255
  // bytes.
  for (const std::string& name :
       {std::string("pipe"), std::string("."), std::string("no/x.pdf"), std::string(300, 'x')}) {
    EXPECT_THROW(replaceFile(folder / name, "new"), PrintFailure) << name;
  }
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  // The one entry is the pipe, so no temporary file remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace quelt::host::print
