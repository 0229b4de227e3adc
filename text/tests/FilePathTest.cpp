/*
 * Checks the path helpers in FilePath.h. FolderOf cuts a path back to its folder. NativePath
 * converts CString bytes to the form the platform opens files by, with BytesOf as the way back,
 * and tells whether that conversion can name a file at all.
 */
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
  // FolderOf keeps everything up to and including whichever '/' or '\\' comes last. A path without
  // a separator gives an empty folder.
  for (const auto& c : cases) EXPECT_EQ(FolderOf(c.path).View(), c.folder) << c.path;
}

TEST(NativePath, NamesAFileUnlessTheBytesCannot) {
  using namespace std::string_view_literals;
  const struct {
    const char* name;
    std::string_view bytes;
    bool valid;
  } cases[] = {
      {"ASCII", "C:\\Reports\\week 1.txt", true},
      {"UTF-8", "/r\xC3\xA9sultats/\xD0\x9C\xD0\xB0\xD1\x82\xD1\x87 \xE8\xA9\xA6.txt", true},
      {"empty", "", true},
      {"a NUL inside", "week.txt\0.bak"sv, false},
#ifdef _WIN32
      {"not UTF-8", "r\xE9sultats.txt", false},
#else
      {"any bytes", "r\xE9sultats.txt", true},
#endif
  };
  // A NUL inside makes the path invalid on every platform. On Windows bytes that are not UTF-8 are
  // invalid too, while elsewhere any other bytes are accepted.
  for (const auto& c : cases) EXPECT_EQ(NativePath(CString(c.bytes)).IsValid(), c.valid) << c.name;
#ifdef _WIN32
  // On Windows the UTF-8 bytes become a wide string, and BytesOf turns that wide string back into
  // the same bytes.
  EXPECT_STREQ(NativePath(CString("C:\\r\xC3\xA9\xE8\xA9\xA6")).c_str(), L"C:\\r\u00e9\u8a66");
  EXPECT_EQ(NativePath::BytesOf(L"C:\\r\u00e9\u8a66").View(), "C:\\r\xC3\xA9\xE8\xA9\xA6");
#else
  // Elsewhere the bytes pass through unchanged in both directions.
  EXPECT_STREQ(NativePath(CString("/r\xE9")).c_str(), "/r\xE9");
  EXPECT_EQ(NativePath::BytesOf("/r\xE9").View(), "/r\xE9");
#endif
}

}  // namespace
