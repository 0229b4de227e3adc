/*
 * Checks ExecutablePath against the running platform, and against two queries that stand in for
 * it: one copies a path set by the test, cut to the buffer's size, and one always fails.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "process/ExecutablePath.h"

namespace {

namespace fs = std::filesystem;

TEST(ExecutablePath, IsTheFullPathOfThisProgram) {
  const fs::path path(std::string(ExecutablePath().View()));
  EXPECT_TRUE(path.is_absolute()) << path;
  EXPECT_EQ(path.filename(), TEST_PROGRAM_NAME);
  EXPECT_TRUE(fs::is_regular_file(path)) << path;
#ifdef _WIN32
  EXPECT_NE(path.string().find('\\'), std::string::npos) << "Windows' own separators";
#endif
}

// Stands for the platform, with a path of the length the test sets.
std::string g_modulePath;
std::size_t QueryTestPath(char* buffer, std::size_t size) {
  const std::size_t stored = std::min(size, g_modulePath.size());
  std::memcpy(buffer, g_modulePath.data(), stored);
  return stored;
}
std::size_t QueryFails(char*, std::size_t) { return 0; }

TEST(ExecutablePath, PathsOfAnyLengthComeBackWhole) {
  // The lengths around 256 and 512 cross the buffer's first size and its doubling: a path of 256
  // fills a 256-byte buffer, is taken as cut short, and needs the buffer grown to 512.
  for (const std::size_t length : {1, 255, 256, 257, 511, 512, 4000}) {
    g_modulePath = "C:\\" + std::string(length - 1, 'd');
    g_modulePath.resize(length);
    EXPECT_EQ(ExecutablePath(QueryTestPath).View(), g_modulePath) << "length " << length;
  }
}

TEST(ExecutablePath, IsEmptyWhenThePlatformCannotTell) {
  EXPECT_TRUE(ExecutablePath(QueryFails).IsEmpty());
}

}  // namespace
