/*
 * Checks path handling as text and the queries that need the real file system. Joining, splitting
 * and canonical forms follow the characters alone and work for files that do not exist. The file
 * system tests use the running executable, the temporary directory and a link they create
 * themselves. Failures surface as QueltException, whose code and message are compared too.
 */
#include <cerrno>
#include <tuple>

#include <gmock/gmock.h>
#include <unistd.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "util/FileSystem.h"
#include "util/Path.h"
#include "util/QueltException.h"

namespace quelt::util {
namespace {

using exception::QueltException;

TEST(Path, JoinsWithOneSeparator) {
  // Only the slash separates: a backslash is an ordinary character, so a slash is still added
  // after it.
  const std::tuple<Path, Path, Path> cases[] = {
      {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"", "b", "b"}, {"a", "", "a"}, {"a\\", "b", "a\\/b"},
  };
  for (const auto& [left, right, joined] : cases) EXPECT_EQ(left / right, joined);
  EXPECT_EQ(Path("a") + "b" + '_', "ab_");
}

TEST(Path, SplitsIntoParentStemAndExtension) {
  const std::tuple<Path, Path, Path, Path> cases[] = {
      {"/tmp/report.old.pdf", "/tmp", "report.old", ".pdf"},
      {"/report.pdf", "/", "report", ".pdf"},
      {"v1.2/report", "v1.2", "report", ""},
      {"a/.profile", "a", "", ".profile"},
      {"C:\\out\\a.pdf", "", "C:\\out\\a", ".pdf"},
      {"dir/", "dir", ".", ""},
      {"/", "/", "", ""},
      {"..", "", "..", ""},
      {"", "", "", ""},
  };
  for (const auto& [path, parent, stem, extension] : cases) {
    Path parts[] = {path, "old", "old"};
    // The input is also the first output, so split must not overwrite it before the other parts
    // are taken. The texts in the other two must be replaced even where a part is empty.
    parts[0].split(parts[0], parts[1], parts[2]);
    EXPECT_THAT(parts, testing::ElementsAre(parent, stem, extension)) << path;
  }
  EXPECT_EQ(Path("a/b.c").filename(), "b.c");
}

TEST(Path, ReplacesTheExtension) {
  EXPECT_EQ(Path("a.b/c.xml").replaceExtension("pdf"), "a.b/c.pdf");
  EXPECT_EQ(Path("a.b/c").replaceExtension(".pdf"), "a.b/c.pdf");
  EXPECT_EQ(Path("c.tar.gz").replaceExtension(""), "c.tar");
}

TEST(FileSystem, TellsFilesFromDirectoriesAndFromNothing) {
  const Path file = executablePath();
  EXPECT_EQ(getPathType(file), PathType::kFile);
  EXPECT_EQ(getPathType(Path(SpecialDirectory::kTemporary)), PathType::kDirectory);
  // A path beneath a file, one with an embedded zero byte and one of 5000 characters make system
  // calls fail in different ways. All must count as absent instead of throwing.
  for (const Path& missing : {Path(), file + ".none", file / "below", file + '\0', Path(std::string(5000, 'x'))}) {
    EXPECT_FALSE(pathExists(missing)) << missing;
  }
}

TEST(FileSystem, ThrowsWhenTheSystemWillNotTell) {
  // A link to itself can be created but not resolved, which yields ELOOP rather than a missing
  // file. The process id keeps simultaneous runs apart.
  const Path loop = tempDirectory() + "quelt-loop-" + std::to_string(getpid());
  ASSERT_EQ(symlink(loop.string().c_str(), loop.string().c_str()), 0);
  const std::string message = "Die Dateiattribute von " + loop.string() +
                              " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(ELOOP);
  EXPECT_THAT([&] { getPathType(loop); }, testing::Throws<QueltException>(testing::AllOf(
                                              testing::Property(&QueltException::getErrorCode, 610001053),
                                              testing::Property(&QueltException::getMessage, message))));
  unlink(loop.string().c_str());
}

TEST(FileSystem, MakesPathsCanonicalByTheirText) {
  // Resolving .. by text needs no existing directory, stops at the root and keeps a slash at the
  // end. Relative paths are placed below the current directory.
  const std::pair<Path, Path> cases[] = {
      {"/no//such/./x/../file", "/no/such/file"},
      {"/no/such/..", "/no"},
      {"/no/", "/no/"},
      {"/..", "/"},
      {"", currentDirectory()},
      {"a/../b", currentDirectory() / "b"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(canonical(path), expected);
  EXPECT_THROW(canonical(Path("a") + '\0'), QueltException);
}

TEST(FileSystem, FindsTheFileThatHoldsAnAddress) {
  EXPECT_EQ(modulePath(), executablePath());
  // This address lies in a shared library, so the answer differs from the executable. An address
  // on the stack belongs to no file and gives an empty path.
  EXPECT_THAT(moduleFileName(reinterpret_cast<const void*>(&xercesc::XMLPlatformUtils::Terminate)),
              testing::HasSubstr("/libxerces-c"));
  const int onTheStack = 0;
  EXPECT_EQ(modulePath(&onTheStack), Path());
}

TEST(FileSystem, ConvertsToUtf16AndBack) {
  EXPECT_EQ(toWidePath("/a/../Büro😀"), u"/Büro😀");
  EXPECT_EQ(fromWidePath(u"Büro😀"), "Büro😀");
  EXPECT_THROW(toWidePath("/\xFF"), QueltException);
  // The z ends the hex escape, leaving a high surrogate without its partner, which has no UTF-8
  // form.
  EXPECT_THROW(fromWidePath(u"a\xD800z"), QueltException);
}

TEST(QueltException, TakesANullMessageAsEmpty) {
  const QueltException exception(static_cast<const char*>(nullptr));
  EXPECT_EQ(exception.getErrorCode(), 610001001);
  EXPECT_STREQ(exception.what(), "");
}

}  // namespace
}  // namespace quelt::util
