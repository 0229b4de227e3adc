/*
 * Tests CStdioFile reading: ReadString line by line, and ReadText and ReadCappedText for the whole
 * file, over fixture files each test writes into its own folder. Through ExpectLines both readers
 * must agree that LF or CR LF ends a line, that Ctrl-Z ends the file and that other bytes pass
 * through. With readByteOrderMark a leading mark selects UTF-8 or UTF-16, and UTF-16 is handed out
 * as UTF-8. Other tests cover buffer and piece boundaries, read limits that raise
 * std::length_error, Open failing without raising, FIFOs and devices on POSIX, and descriptor
 * cleanup on Linux.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/support/Utf16Bytes.h"
#include "text/CString.h"
#include "text/StdioFile.h"

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// Each test writes its fixture files into a folder of its own and removes it afterwards.
class LineReader : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder name holds the process id and the suite and test names, so concurrent runs and
    // tests never share files. remove_all first clears anything an earlier, interrupted run left
    // behind.
    m_folder = fs::temp_directory_path() / ("resultor-text-" + std::to_string(::getpid()) + "-" +
                                            test->test_suite_name() + "-" + test->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const fs::path path = m_folder / name;
    // Binary mode writes the bytes unchanged, CR LF included, on every platform, and the returned
    // path is what Open is given.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    return path.string();
  }

  // Reads the file the way the stop-word list is read: Open, ReadString until false, Close.
  static Lines ReadLines(const std::string& path, unsigned flags = CStdioFile::typeText) {
    CStdioFile file;
    // EXPECT rather than ASSERT, because an ASSERT cannot stand in a function that returns a
    // value. A failed Open is reported and the loop still runs.
    EXPECT_TRUE(file.Open(CString(path), flags)) << path;
    Lines lines;
    CString line;
    while (file.ReadString(line)) lines.emplace_back(line.View());
    file.Close();
    return lines;
  }

  // Reads the file the way a document is read: Open, ReadText, Close.
  static std::string ReadWhole(const std::string& path, unsigned flags = CStdioFile::typeText) {
    CStdioFile file;
    EXPECT_TRUE(file.Open(CString(path), flags)) << path;
    CString text;
    file.ReadText(text);
    file.Close();
    return std::string(text.View());
  }

  // Both readers must see `expected`: ReadText as the lines, each followed by one LF.
  static void ExpectLines(const std::string& path, const Lines& expected, const std::string& name,
                          unsigned flags = CStdioFile::typeText) {
    const Lines lines = ReadLines(path, flags);
    EXPECT_TRUE(lines == expected) << name << " (ReadString): " << Shown(lines);
    std::string text;
    // ReadText must give every expected line followed by exactly one LF. A file "a\r\nb" with no
    // final line end must therefore read as "a\nb\n".
    for (const std::string& line : expected) text += line + "\n";
    const std::string whole = ReadWhole(path, flags);
    EXPECT_TRUE(whole == text) << name << " (ReadText): " << Shown({whole});
  }

  // The lines themselves when they are short, else only their lengths.
  static std::string Shown(const Lines& lines) {
    std::size_t total = 0;
    for (const std::string& line : lines) total += line.size();
    // Below 200 bytes in all the lines are printed. Otherwise only their lengths are, so a
    // megabyte line does not flood a failure message.
    if (total < 200) return ::testing::PrintToString(lines);
    std::ostringstream lengths;
    lengths << "lines of";
    for (const std::string& line : lines) lengths << ' ' << line.size();
    lengths << " bytes";
    return lengths.str();
  }

  fs::path m_folder;
};

// A line of `length` bytes that holds no LF, CR or Ctrl-Z and differs from its neighbours.
std::string FillerLine(std::size_t length, char seed = 'a') {
  std::string line(length, ' ');
  // Bytes cycle through 23 values from seed: FillerLine(3) is "abc". With 'a' they run from 'a' to
  // 'w', and with '0' from '0' to 'F', so none is LF, CR or Ctrl-Z.
  for (std::size_t i = 0; i < length; ++i) line[i] = static_cast<char>(seed + i % 23);
  return line;
}

// A CR is dropped only right before an LF. A lone CR, a CR at the end of the file or a CR followed
// by another CR stays. Ctrl-Z ends the file wherever it stands. An empty file gives no lines, but
// a single LF gives one empty line.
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
    // Every case gets its own file name, so no case can read bytes another one wrote.
    ExpectLines(WriteFile("case" + std::to_string(index++) + ".txt", c.bytes), c.expected, c.name);
  }
}

TEST_F(LineReader, LastLineWithoutLineEndAtAnyLength) {
  // The reader fetches 64 KiB at a time; the lengths straddle that and the classic 128.
  for (const std::size_t length : {1, 127, 128, 129, 255, 256, 65535, 65536, 65537, 131072}) {
    const std::string last = FillerLine(length);
    const std::string name = std::to_string(length);
    // Each length is read as the only line and as the second line after a CR LF, which moves the
    // unterminated end to a different offset.
    ExpectLines(WriteFile("last" + name + ".txt", last), {last}, "length " + name);
    ExpectLines(WriteFile("second" + name + ".txt", "first\r\n" + last), {"first", last},
                "after a line, length " + name);
  }
}

TEST_F(LineReader, LineEndsAcrossTheBufferBoundary) {
  constexpr std::size_t kBuffer = 65536;
  struct Case {
    const char* name;
    std::string bytes;
    Lines expected;
  };
  // full is kBuffer - 1 bytes, so the byte after it is the last of the first 65536-byte buffer. In
  // full + "\r\n" the CR sits at offset 65535 and the LF at 65536, the first byte of the next
  // buffer.
  const std::string full = FillerLine(kBuffer - 1);
  std::string games;
  while (games.size() < 75000) games += "York 0-0 Bury.\n";
  const Case cases[] = {
      {"CR last in the buffer, LF first in the next", full + "\r\nnext\n", {full, "next"}},
      {"CR last in the buffer, LF alone in the next", full + "\r\n", {full}},
      {"lone CR last in the buffer", full + "\rnext\n", {full + "\rnext"}},
      {"CR last in the buffer, CR LF first in the next",
       full + "\r\r\nnext",
       {full + "\r", "next"}},
      {"CR the last byte of the file at the boundary", full + "\r", {full + "\r"}},
      {"CR last in the buffer, Ctrl-Z first in the next",
       full + "\r\x1A"
              "\ngone\n",
       {full + "\r"}},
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
      {"more than a buffer after Ctrl-Z", "Leeds 2-1 Hull.\n\x1A" + games, {"Leeds 2-1 Hull."}},
  };
  int index = 0;
  for (const auto& c : cases) {
    ExpectLines(WriteFile("edge" + std::to_string(index++) + ".txt", c.bytes), c.expected, c.name);
  }
}

// Text mode together with mark detection; every encoding test below reads with it.
constexpr unsigned kMarked = CStdioFile::typeText | CStdioFile::readByteOrderMark;

TEST_F(LineReader, ByteOrderMarkSaysTheEncoding) {
  // These bytes stand in for an odd final byte or an unpaired surrogate in the expected UTF-8.
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::string name;
    std::string bytes;
    Lines expected;
  };
  // A vector, because UTF-16 cases are appended for each byte order. The name is a std::string so
  // the order can be added to it. Only a mark at the very first byte counts: a second mark, a mark
  // later on or half a mark is kept as text, and unmarked UTF-16 is read as bytes, so its "\n\0"
  // splits off a line holding one NUL.
  std::vector<Case> cases = {
      {"UTF-8 mark skipped", "\xEF\xBB\xBFLeeds 2-1 Hull\r\nYork", {"Leeds 2-1 Hull", "York"}},
      {"UTF-8 mark only", "\xEF\xBB\xBF", {}},
      {"UTF-8 mark, then a line end", "\xEF\xBB\xBF\n", {""}},
      {"a second UTF-8 mark is text",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "a",
       {"\xEF\xBB\xBF"
        "a"}},
      {"a mark after the start is text", "a\xEF\xBB\xBF\n\xFF\xFE", {"a\xEF\xBB\xBF", "\xFF\xFE"}},
      {"no mark: bytes as they are", "\xC9toile\n", {"\xC9toile"}},
      {"UTF-16 without a mark: bytes as they are", "L\0e\0\n\0"s, {"L\0e\0"s, "\0"s}},
      {"one byte that could start a mark", "\xFF", {"\xFF"}},
      {"half a UTF-8 mark", "\xEF\xBB", {"\xEF\xBB"}},
      {"Ctrl-Z right after a UTF-8 mark",
       "\xEF\xBB\xBF\x1A"
       "a",
       {}},
  };
  for (const bool big : {false, true}) {
    const std::string order = big ? " (big-endian)" : " (little-endian)";
    // Expectations are in UTF-8: a surrogate pair becomes four bytes, CR LF becomes a line end and
    // a lone CR stays.
    const std::vector<Case> utf16 = {
        {"UTF-16 lines, CR LF read as LF",
         MarkedUtf16(u"Leeds 2-1 Hull\r\nM\u00e1laga 0-0 \u8a66\u5408\r\n\r\n\U0001F600", big),
         {"Leeds 2-1 Hull", "M\xC3\xA1laga 0-0 \xE8\xA9\xA6\xE5\x90\x88", "", "\xF0\x9F\x98\x80"}},
        {"UTF-16 mark only", MarkedUtf16(u"", big), {}},
        {"UTF-16 odd length", MarkedUtf16(u"Hull", big) + "H", {"Hull" + replacement}},
        {"UTF-16 unpaired surrogates",
         MarkedUtf16(u"a\xD83D\nb\xDE00\n\xD83D", big),
         {"a" + replacement, "b" + replacement, replacement}},
        {"UTF-16 Ctrl-Z ends the file",
         MarkedUtf16(u"a\nb\x1A"
                     u"c\n",
                     big),
         {"a", "b"}},
        {"UTF-16 lone CR is text", MarkedUtf16(u"a\rb", big), {"a\rb"}},
        {"UTF-16 NUL kept", MarkedUtf16(std::u16string(u"a\0b", 3), big), {"a\0b"s}},
        {"a UTF-16 mark after the first is a character",
         MarkedUtf16(u"\xFEFF"
                     u"a",
                     big),
         {"\xEF\xBB\xBF"
          "a"}},
    };
    for (const Case& c : utf16) cases.push_back({c.name + order, c.bytes, c.expected});
  }
  int index = 0;
  for (const Case& c : cases) {
    const std::string path = WriteFile("mark" + std::to_string(index++) + ".txt", c.bytes);
    ExpectLines(path, c.expected, c.name, kMarked);
  }
  // Without the flag a mark is text, as the stop-word list is read.
  const std::string marked = WriteFile("marked.txt", MarkedUtf16(u"a", false));
  EXPECT_EQ(ReadLines(marked), (Lines{"\xFF\xFE"
                                      "a"s +
                                      '\0'}));
}

// UTF-16 is read in pieces: a unit, a surrogate pair or a CR LF split between two of them reads
// as whole, wherever it falls.
TEST_F(LineReader, Utf16AcrossPieces) {
  constexpr std::size_t kPieceUnits = 16384;  // 32 KiB of UTF-16 a piece
  for (const bool big : {false, true}) {
    // before runs from 16381 to 16385. With the mark at unit 0, before = 16382 puts the pair's two
    // units at 16383 and 16384, on either side of the first piece's end.
    for (std::size_t before = kPieceUnits - 3; before <= kPieceUnits + 1; ++before) {
      // The mark takes one unit of the first piece.
      const std::u16string filler(before, u'x');
      std::u16string units;
      // Three segments move the later piece boundaries to other points in the text.
      for (int piece = 0; piece < 3; ++piece) units += filler + u"\U0001F600\r\n\u00e1";
      Lines expected;
      expected.push_back(std::string(before, 'x') + "\xF0\x9F\x98\x80");
      for (int piece = 1; piece < 3; ++piece) {
        // Each later line starts with the character left after the previous CR LF, and the file
        // ends with that character alone.
        expected.push_back("\xC3\xA1" + std::string(before, 'x') + "\xF0\x9F\x98\x80");
      }
      expected.push_back("\xC3\xA1");
      const std::string name = std::to_string(before) + (big ? " BE" : " LE");
      ExpectLines(WriteFile("pieces" + name + ".txt", MarkedUtf16(units, big)), expected,
                  "pieces, " + name, kMarked);
    }
  }
}

// The limit counts the text read, the UTF-8 of UTF-16, and hands out what lies within it first.
TEST_F(LineReader, ReadLimitOfUtf16CountsItsText) {
  const std::string path = WriteFile("limit16.txt", MarkedUtf16(u"M\u00e1laga\nHull\nYork", false));
  // The UTF-8 text is "M\xC3\xA1laga" (7 bytes), LF, "Hull", LF, "York": 17 bytes, counted instead
  // of the file's UTF-16 bytes. A limit of 17 reads all of it, while 16 raises after the two lines
  // that lie wholly within it.
  for (const auto& [limit, raises, lines] :
       {std::tuple{17ll, false, Lines{"M\xC3\xA1laga", "Hull", "York"}},
        std::tuple{16ll, true, Lines{"M\xC3\xA1laga", "Hull"}}, std::tuple{0ll, true, Lines{}}}) {
    CStdioFile file;
    ASSERT_TRUE(file.Open(CString(path), kMarked));
    file.SetReadLimit(limit);
    Lines read;
    bool raised = false;
    // read keeps the lines handed out before the throw.
    try {
      CString line;
      while (file.ReadString(line)) read.emplace_back(line.View());
    } catch (const std::length_error&) {
      raised = true;
    }
    EXPECT_EQ(raised, raises) << "limit " << limit;
    EXPECT_EQ(read, lines) << "limit " << limit;
  }
}

TEST_F(LineReader, MegabyteLineComesBackWhole) {
  // 1 << 20 is 1048576 bytes, sixteen 64 KiB buffers, with a CR LF and a short last line after it.
  const std::string line = FillerLine(1 << 20, '0');
  ExpectLines(WriteFile("long.txt", line + "\r\nend"), {line, "end"}, "megabyte line");
}

// Once the file is at its end, every ReadString returns false and empties the line, even after the
// caller has filled it again.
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

// Open returns false instead of throwing for a missing file or folder, a directory, an empty path
// and a path holding a NUL. The final Open shows that the path the NUL case would be cut to does
// exist.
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

// Names outside any one code page: the path's bytes are UTF-8 on every system.
TEST_F(LineReader, OpensNamesInAnyScript) {
  const std::u8string folder = u8"\u041e\u0442\u0447\u0451\u0442\u044b \u5831\u544a";
  const std::u8string name = u8"\u043c\u0430\u0442\u0447 \u8a66\u5408.txt";
  fs::create_directory(m_folder / folder);
  const fs::path path = m_folder / folder / name;
  std::ofstream(path, std::ios::binary) << "Leeds 2-1 Hull\r\n";
  const std::u8string bytes = path.u8string();
  // The u8string's bytes are reinterpreted as char with no conversion, so Open receives UTF-8
  // whatever the system's code page is.
  const CString utf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  CStdioFile file;
  ASSERT_TRUE(file.Open(utf8));
  CString line;
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line.View(), "Leeds 2-1 Hull");
}

#ifndef _WIN32
// Reading such a file could wait for a writer forever or never end; each is refused at once.
TEST_F(LineReader, OpenRefusesWhatIsNotARegularFile) {
  const std::string fifo = (m_folder / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path zero = m_folder / "zero.txt";
  // A link to /dev/zero is refused too, so the check follows the link to what it names.
  fs::create_symlink("/dev/zero", zero);
  for (const std::string& path : {fifo, zero.string(), "/dev/zero"s, "/dev/null"s}) {
    CStdioFile file;
    bool opened = true;
    EXPECT_NO_THROW(opened = file.Open(CString(path))) << path;
    EXPECT_FALSE(opened) << path;
  }
}

// readStreams lets a FIFO and /dev/null open. With nobody writing, the whole read gives an empty
// text, and a directory is still refused.
TEST_F(LineReader, StreamsOpenWithoutWaitingAndReadToTheirEnd) {
  const std::string fifo = (m_folder / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, "/dev/null"s}) {
    CStdioFile file;
    ASSERT_TRUE(file.Open(CString(path), CStdioFile::readStreams)) << path;
    CString text;
    file.ReadText(text);
    EXPECT_TRUE(text.IsEmpty()) << path << ": nobody writes to it";
  }
  CStdioFile file;
  EXPECT_FALSE(file.Open(CString(m_folder.string().c_str()), CStdioFile::readStreams))
      << "a directory";

  // The writer is there before the reader and sends its second part only after the reader has
  // read the first: the read waits for it instead of failing.
  const int writer = ::open(fifo.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "Leeds\nHu", 8), 8);
  ASSERT_TRUE(file.Open(CString(fifo), CStdioFile::readStreams));
  CString line;
  // The first 8 bytes hold "Leeds\n" and an unfinished "Hu". ReadText joins "Hu" with the later
  // "ll\r\n" into "Hull\n" and adds the LF that "York" lacks.
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line.View(), "Leeds");
  std::thread later([&] {
    // The delay makes it likely that ReadText is already waiting when the second part arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(::write(writer, "ll\r\nYork", 8), 8);
    ::close(writer);
  });
  CString text;
  EXPECT_NO_THROW(file.ReadText(text));
  later.join();
  EXPECT_EQ(text.View(), "Hull\nYork\n");
}
#endif

#ifndef _WIN32
// A pipe may hand out a mark one byte at a time: it is still told.
TEST_F(LineReader, MarkFromAPipeByteByByte) {
  const std::string fifo = (m_folder / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Both the UTF-16 and the UTF-8 marked forms must give the same text.
  for (const std::string& bytes :
       {MarkedUtf16(u"Leeds\r\nHull", false), "\xEF\xBB\xBFLeeds\r\nHull"s}) {
    // A new writer is opened on each pass, because the previous one closed its descriptor to end
    // its reader's input.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    CStdioFile file;
    ASSERT_TRUE(file.Open(CString(fifo), CStdioFile::readStreams | kMarked));
    std::thread slow([&] {
      for (const char byte : bytes) {
        EXPECT_EQ(::write(writer, &byte, 1), 1);
        // Writing one byte every 2 ms lets each read return as little as a single byte, the mark
        // included.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      ::close(writer);
    });
    CString text;
    EXPECT_NO_THROW(file.ReadText(text));
    slow.join();
    EXPECT_EQ(text.View(), "Leeds\nHull\n") << bytes.size() << " bytes";
  }
}
#endif

TEST_F(LineReader, ReadLimitEndsTheFileWithAnError) {
  const std::string lines = "Leeds\nHull\nYork";  // 15 bytes
  const std::string path = WriteFile("limit.txt", lines);
  const auto readWithLimit = [&](long long limit, Lines& read) {
    CStdioFile file;
    EXPECT_TRUE(file.Open(CString(path)));
    file.SetReadLimit(limit);
    CString line;
    while (file.ReadString(line)) read.emplace_back(line.View());
  };
  Lines read;
  EXPECT_NO_THROW(readWithLimit(15, read)) << "a file of exactly the limit";
  EXPECT_EQ(read, (Lines{"Leeds", "Hull", "York"}));
  read.clear();
  // At 14 the first two lines are still handed out and kept in read through the reference, but
  // "York" reaches past the limit and raises instead.
  EXPECT_THROW(readWithLimit(14, read), std::length_error) << "one byte more than the limit";
  EXPECT_EQ(read, (Lines{"Leeds", "Hull"})) << "the lines within the limit come first";
  read.clear();
  EXPECT_THROW(readWithLimit(0, read), std::length_error);
  EXPECT_TRUE(read.empty());

  // The bytes after Ctrl-Z are not part of the file, so they do not count.
  const std::string stopped = WriteFile("stopped.txt", "Leeds\n\x1A" + std::string(100, 'x'));
  CStdioFile file;
  ASSERT_TRUE(file.Open(CString(stopped)));
  file.SetReadLimit(6);
  CString text;
  EXPECT_NO_THROW(file.ReadText(text));
  EXPECT_EQ(text.View(), "Leeds\n");
  // A new Open lifts the limit.
  ASSERT_TRUE(file.Open(CString(path)));
  // Cleared so that nothing left from the previous read can pass for this one's result.
  text = "";
  EXPECT_NO_THROW(file.ReadText(text));
  EXPECT_EQ(text.View(), "Leeds\nHull\nYork\n");

  // One byte more than the limit, with the limit several buffers into the file.
  const std::string many = WriteFile("many.txt", std::string(200001, 'a'));
  ASSERT_TRUE(file.Open(CString(many)));
  file.SetReadLimit(200000);
  text = "";
  EXPECT_THROW(file.ReadText(text), std::length_error);
}

// The capped read that the document and the side list are loaded by: the whole text, or the
// bytes within the limit and then the error (the side list keeps the whole lines of them).
TEST_F(LineReader, LimitedReadIsTheWholeFileOrRaisesPastTheLimit) {
  struct CappedCase {
    std::string bytes;
    long long limit;
    std::string text;  // the whole text, or the bytes within the limit when it raises
    bool raises;
  };
  // For "Leeds\r\nHull\nYork" both the file and the expected text are 16 bytes, equal to the
  // limit. The raising cases keep exactly the limit's worth of bytes, so 14 gives
  // "Leeds\nHull\nYor".
  const CappedCase cases[] = {
      {"", 0, "", false},
      {"Leeds\r\nHull\nYork", 16, "Leeds\nHull\nYork\n", false},  // exactly the limit
      {"Leeds\r\nHull\nYork", 100, "Leeds\nHull\nYork\n", false},
      {"Leeds\nHull\n\x1A" + std::string(100, 'x'), 11, "Leeds\nHull\n", false},
      {"Leeds\nHull\nYork", 14, "Leeds\nHull\nYor", true},  // one byte past it
      {"Leeds", 0, "", true},
      {std::string(200001, 'a'), 200000, std::string(200000, 'a'), true},  // buffers in
  };
  int number = 0;
  for (const CappedCase& c : cases) {
    const std::string path = WriteFile("capped" + std::to_string(number++) + ".txt", c.bytes);
    CStdioFile file;
    ASSERT_TRUE(file.Open(CString(path)));
    CString text;
    bool raised = false;
    try {
      // When ReadCappedText raises, this EXPECT is never reached, and text still holds the bytes
      // within the limit.
      EXPECT_TRUE(file.ReadCappedText(text, c.limit));
    } catch (const std::length_error&) {
      raised = true;
    }
    EXPECT_EQ(raised, c.raises) << c.bytes.substr(0, 20) << " limit " << c.limit;
    EXPECT_EQ(text.View(), c.text) << c.bytes.substr(0, 20) << " limit " << c.limit;
  }
}

TEST_F(LineReader, GetLengthAndClose) {
  CStdioFile file;
  EXPECT_EQ(file.GetLength(), -1) << "not open";
  ASSERT_TRUE(file.Open(CString(WriteFile("ten.txt", "0123\r\n678\n"))));
  // 10 is the file's size with its CR included, not the 9 bytes ReadText would give after turning
  // CR LF into LF.
  EXPECT_EQ(file.GetLength(), 10);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(file.GetLength(), 10) << "reading does not change it";
  file.Close();
  EXPECT_EQ(file.GetLength(), -1) << "closed";
  // Close on a file that is already closed has no effect and does not throw.
  EXPECT_NO_THROW(file.Close()) << "second Close";
}

#ifdef __linux__
int OpenDescriptorCount() {
  // Counts the entries in /proc/self/fd. The iterator's own descriptor may be among them, but each
  // count is only compared with another count taken the same way.
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// Reopening closes the first file, the destructor closes the last one, and a reopen that fails on
// a directory leaves the earlier file closed as well.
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
    // The exception carries the path that Open was given.
    EXPECT_EQ(error.GetPath().View(), "/proc/self/mem");
  }
  // Close after a failed read does not throw.
  EXPECT_NO_THROW(file.Close());
}
#endif

}  // namespace
