#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "CString.h"
#include "StdioFile.h"

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// Each test writes its fixture files into a folder of its own and removes it afterwards.
class LineReader : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = fs::temp_directory_path() / ("resultor-text-" + std::to_string(::getpid()) + "-" +
                                            test->test_suite_name() + "-" + test->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const fs::path path = m_folder / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    return path.string();
  }

  // Reads the file the way both readers of the program do: Open, ReadString until false, Close.
  static Lines ReadLines(const std::string& path) {
    CStdioFile file;
    EXPECT_TRUE(file.Open(CString(path), CStdioFile::typeText)) << path;
    Lines lines;
    CString line;
    while (file.ReadString(line)) lines.emplace_back(line.View());
    file.Close();
    return lines;
  }

  fs::path m_folder;
};

// A line of `length` bytes that holds no LF, CR or Ctrl-Z and differs from its neighbours.
std::string FillerLine(std::size_t length, char seed = 'a') {
  std::string line(length, ' ');
  for (std::size_t i = 0; i < length; ++i) line[i] = static_cast<char>(seed + i % 23);
  return line;
}

TEST_F(LineReader, TextModeRule) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines expected;
  };
  const Case cases[] = {
      {"LF", "Leeds 2-1 Hull\nYork 0-0 Bury\n", {"Leeds 2-1 Hull", "York 0-0 Bury"}},
      {"CR LF", "Leeds 2-1 Hull\r\nYork 0-0 Bury\r\n", {"Leeds 2-1 Hull", "York 0-0 Bury"}},
      {"no final LF", "Monday\n\nFC", {"Monday", "", "FC"}},
      {"no final CR LF", "Monday\r\n\r\nFC", {"Monday", "", "FC"}},
      {"CR CR LF", "a\r\r\nb\n", {"a\r", "b"}},
      {"lone CR", "a\rb\n", {"a\rb"}},
      {"CR at the end of the file", "a\r", {"a\r"}},
      {"LF CR", "a\n\rb\n", {"a", "\rb"}},
      {"Ctrl-Z ends the file",
       "a\nb\x1A"
       "c\nd\n",
       {"a", "b"}},
      {"Ctrl-Z after a line end", "a\n\x1A", {"a"}},
      {"Ctrl-Z first",
       "\x1A"
       "a\nb\n",
       {}},
      {"CR before Ctrl-Z", "a\r\x1A\n", {"a\r"}},
      {"empty file", "", {}},
      {"one LF", "\n", {""}},
      {"two CR LF", "\r\n\r\n", {"", ""}},
      {"NUL bytes kept", "a\0b\n\0\nc\0"s, {"a\0b"s, "\0"s, "c\0"s}},
      {"byte-order mark is text", "\xEF\xBB\xBFLeeds\n", {"\xEF\xBB\xBFLeeds"}},
      {"high bytes", "\xC9toile\xFF\x80\n", {"\xC9toile\xFF\x80"}},
  };
  int index = 0;
  for (const auto& c : cases) {
    const std::string path = WriteFile("case" + std::to_string(index++) + ".txt", c.bytes);
    EXPECT_EQ(ReadLines(path), c.expected) << c.name;
  }
}

TEST_F(LineReader, LastLineWithoutLineEndAtAnyLength) {
  // The reader fetches 64 KiB at a time; the lengths straddle that and the classic 128.
  for (const std::size_t length : {1, 127, 128, 129, 255, 256, 65535, 65536, 65537, 131072}) {
    const std::string last = FillerLine(length);
    const std::string path = WriteFile("last" + std::to_string(length) + ".txt", last);
    EXPECT_EQ(ReadLines(path), Lines{last}) << "length " << length;
    const std::string afterFirst =
        WriteFile("second" + std::to_string(length) + ".txt", "first\r\n" + last);
    EXPECT_EQ(ReadLines(afterFirst), (Lines{"first", last})) << "after a line, length " << length;
  }
}

TEST_F(LineReader, LineEndsAcrossTheBufferBoundary) {
  constexpr std::size_t kBuffer = 65536;
  struct Case {
    const char* name;
    std::string bytes;
    Lines expected;
  };
  const std::string full = FillerLine(kBuffer - 1);
  const Case cases[] = {
      {"CR last in the buffer, LF first in the next", full + "\r\nnext\n", {full, "next"}},
      {"lone CR last in the buffer", full + "\rnext\n", {full + "\rnext"}},
      {"CR CR LF across",
       FillerLine(kBuffer - 2) + "\r\r\nnext",
       {FillerLine(kBuffer - 2) + "\r", "next"}},
      {"LF first in the next buffer", full + "x\nnext", {full + "x", "next"}},
      {"LF last in the buffer", full + "\nnext", {full, "next"}},
      {"Ctrl-Z first in the next buffer",
       full + "x\x1A"
              "gone\n",
       {full + "x"}},
      {"Ctrl-Z in the second buffer",
       full + "\n" +
           "abc\x1A"
           "gone\n",
       {full, "abc"}},
  };
  int index = 0;
  for (const auto& c : cases) {
    const std::string path = WriteFile("edge" + std::to_string(index++) + ".txt", c.bytes);
    const Lines lines = ReadLines(path);
    EXPECT_EQ(lines, c.expected) << c.name;
  }
}

TEST_F(LineReader, MegabyteLineComesBackWhole) {
  const std::string line = FillerLine(1 << 20, '0');
  const std::string path = WriteFile("long.txt", line + "\r\nend");
  const Lines lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0] == line) << "first line of " << lines[0].size() << " bytes differs";
  EXPECT_EQ(lines[1], "end");
}

TEST_F(LineReader, EndOfFileRepeatsAndEmptiesTheLine) {
  CStdioFile file;
  ASSERT_TRUE(file.Open(CString(WriteFile("one.txt", "only\n"))));
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line.View(), "only");
  EXPECT_FALSE(file.ReadString(line));
  EXPECT_TRUE(line.IsEmpty());
  line = "stale";
  EXPECT_FALSE(file.ReadString(line));
  EXPECT_TRUE(line.IsEmpty());
}

TEST_F(LineReader, OpenFailsWithoutRaising) {
  const std::string existing = WriteFile("exists.txt", "Leeds\n");
  struct Case {
    const char* name;
    CString path;
  };
  const Case cases[] = {
      {"missing file", CString((m_folder / "missing.txt").string().c_str())},
      {"missing folder", CString((m_folder / "no" / "file.txt").string().c_str())},
      {"directory", CString(m_folder.string().c_str())},
      {"empty path", CString("")},
      // Cut at the NUL, the path would name the existing file.
      {"NUL in the path", CString(std::string_view(existing + "\0.bak"s))},
  };
  for (const auto& c : cases) {
    CStdioFile file;
    bool opened = true;
    EXPECT_NO_THROW(opened = file.Open(c.path)) << c.name;
    EXPECT_FALSE(opened) << c.name;
  }
  CStdioFile file;
  EXPECT_TRUE(file.Open(CString(existing.c_str()))) << "the existing file itself";
}

TEST_F(LineReader, GetLengthAndClose) {
  CStdioFile file;
  EXPECT_EQ(file.GetLength(), -1) << "not open";
  ASSERT_TRUE(file.Open(CString(WriteFile("ten.txt", "0123\r\n678\n"))));
  EXPECT_EQ(file.GetLength(), 10);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(file.GetLength(), 10) << "reading does not change it";
  file.Close();
  EXPECT_EQ(file.GetLength(), -1) << "closed";
  EXPECT_NO_THROW(file.Close()) << "second Close";
}

#ifdef __linux__
int OpenDescriptorCount() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(LineReader, FileIsClosedOnEveryWayOut) {
  const std::string path = WriteFile("a.txt", "a\n");
  const int before = OpenDescriptorCount();
  {
    CStdioFile file;
    ASSERT_TRUE(file.Open(CString(path)));
    ASSERT_TRUE(file.Open(CString(path))) << "reopening";
    EXPECT_EQ(OpenDescriptorCount(), before + 1) << "reopening closes the first file";
  }
  EXPECT_EQ(OpenDescriptorCount(), before) << "the destructor closes the file";
  {
    CStdioFile file;
    ASSERT_TRUE(file.Open(CString(path)));
    EXPECT_FALSE(file.Open(CString(m_folder.string().c_str())));
  }
  EXPECT_EQ(OpenDescriptorCount(), before) << "a failed reopen leaves nothing open";
}

// /proc/self/mem opens, but reading it at offset 0 fails with EIO: a real read error.
TEST_F(LineReader, ReadErrorRaisesAFileException) {
  CStdioFile file;
  ASSERT_TRUE(file.Open(CString("/proc/self/mem")));
  CString line("stale");
  try {
    file.ReadString(line);
    ADD_FAILURE() << "ReadString returned instead of raising";
  } catch (const CFileException& error) {
    EXPECT_EQ(error.GetPath().View(), "/proc/self/mem");
  }
  EXPECT_NO_THROW(file.Close());
}
#endif

}  // namespace
