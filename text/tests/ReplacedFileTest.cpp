/*
 * Tests CReplacedFile, whose target keeps its old contents until Commit; after Commit it holds
 * exactly the bytes written, in order, and the folder holds no other entry. A file destroyed
 * without a commit leaves the folder as it was, whether or not the target existed. Failures report
 * a non-empty Error(). Each test works in a fresh TempDir.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "text/ReplacedFile.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  // Binary mode, so CR LF bytes come back as written.
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Lists the folder's direct entries in the order directory_iterator yields them. The checks here
// compare against one-entry lists only, so that order never matters.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

CString PathBytes(const fs::path& path) { return CString(path.string()); }

TEST(ReplacedFile, TakesThePlaceOfTheOldFileOnlyWhenCommitted) {
  const TempDir dir;
  const std::string target = dir.Write("report.txt", "old report");
  {
    CReplacedFile file(PathBytes(target));
    ASSERT_TRUE(file.Write("Leeds 2-1 Hull\r\n"));
    // A second, large write, so the committed file must hold both writes back to back.
    ASSERT_TRUE(file.Write(std::string(200'000, 'x')));
    EXPECT_EQ(Read(target), "old report") << "not before the commit";
    ASSERT_TRUE(file.Commit()) << file.Error();
    EXPECT_TRUE(file.Error().empty());
  }
  EXPECT_EQ(Read(target), "Leeds 2-1 Hull\r\n" + std::string(200'000, 'x'));
  // Only the target is left: nothing written beside it outlives the commit.
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"report.txt"});
}

TEST(ReplacedFile, LeavesNothingBehindWithoutACommit) {
  const TempDir dir;
  const std::string target = dir.Write("report.txt", "old report");
  {
    CReplacedFile file(PathBytes(target));
    ASSERT_TRUE(file.Write("half a report"));
  }
  EXPECT_EQ(Read(target), "old report");
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"report.txt"});
  {
    // A target that does not exist yet: without a commit, no file of that name appears.
    CReplacedFile file(PathBytes(dir.Path() / "new.csv"));
    ASSERT_TRUE(file.Write("document,statement"));
  }
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"report.txt"});
}

// Each failure gives the system's reason and leaves the folder as it was.
TEST(ReplacedFile, FailuresTellTheSystemsReason) {
  const TempDir dir;
  fs::create_directory(dir.Path() / "folder");
  {
    // The parent folder is missing, so even Write fails, and Commit fails after it.
    CReplacedFile file(PathBytes(dir.Path() / "missing" / "report.txt"));
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(file.Error().empty());
  }
  {
    // Writing succeeds because it does not touch the target; only Commit, which would put the file
    // in the folder's place, fails.
    CReplacedFile file(PathBytes(dir.Path() / "folder"));
    EXPECT_TRUE(file.Write("x"));
    EXPECT_FALSE(file.Commit()) << "a folder is not replaced";
    EXPECT_FALSE(file.Error().empty());
  }
  EXPECT_TRUE(fs::is_directory(dir.Path() / "folder"));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"folder"});
}

}  // namespace
