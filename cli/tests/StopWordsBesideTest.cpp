/*
 * Checks that stop words still load from the current directory when the executable path cannot be
 * found, and that one error message reports the failure.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>

#include "engine/StopWordList.h"
#include "process/ExecutablePath.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::size_t QueryFails(char*, std::size_t) { return 0; }

TEST(StopWordsBeside, UnknownExecutablePathIsReportedAndTheCurrentDirectoryServes) {
  const TempDir dir;
  dir.Write("stopwords.dat", "Monday\r\n");
  const fs::path previous = fs::current_path();
  fs::current_path(dir.Path());
  const LoadedStopWords loaded = LoadStopWordsBeside(ExecutablePath(QueryFails));
  // The directory is restored before the assertions, because a failing ASSERT returns early and
  // would leave it changed.
  fs::current_path(previous);

  ASSERT_EQ(loaded.messages.size(), 1u);
  EXPECT_EQ(loaded.messages[0].text.View(), "Failed to get module .exe path.");
  ASSERT_EQ(loaded.words.GetSize(), 1);
  EXPECT_EQ(loaded.words[0].View(), "Monday");
}

}  // namespace
