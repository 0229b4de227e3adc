#include <gtest/gtest.h>

#include "text/FilePath.h"

namespace {

TEST(FolderOf, EndsAtTheLastSeparatorOfEitherKind) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:/rt/app/resultor.exe", "C:/rt/app/"},
      {"C:\\rt\\app\\resultor.exe", "C:\\rt\\app\\"},
      {"C:\\rt/app\\resultor.exe", "C:\\rt/app\\"},
      {"C:/rt\\app/resultor.exe", "C:/rt\\app/"},
      {"/usr/lib/resultor/resultor-report", "/usr/lib/resultor/"},
      {"/resultor", "/"},
      {"resultor.exe", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderOf(c.path).View(), c.folder) << c.path;
}

}  // namespace
