/*
 * Runs ProcessDocument on files written to a temporary folder. The Process helper records what
 * comes back: the return value, whether a result was set, the result text and any failure message.
 * The cases cover which statements are reported and in what order, how marks, UTF-16, Ctrl-Z, NUL
 * bytes and code-page bytes are read, stop words, and running twice. They also cover each way a
 * document fails: no path, a missing or special file, a size of 2 GiB or more, and a very long
 * digit run.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dialog/ResultorEngine.h"
#include "dialog/tests/engine/Processed.h"
#include "tests/support/ReportEntry.h"
#include "tests/support/TempDir.h"
#include "tests/support/Utf16Bytes.h"

namespace {

using namespace std::string_literals;

// This is the whole result when no statement yields both a score and two teams.
constexpr char kNoInfoText[] = "Sorry, no info could be found.";

struct DocumentCase {
  const char* name;
  std::string document;
  std::string result;
};

TEST(ProcessDocument, ReportsEveryCompleteStatementInDocumentOrder) {
  const std::string leeds = ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds");
  const std::string york = ReportEntry("York 0-0 Bury", "York vs Bury", "0-0", "Dogfall");
  const DocumentCase cases[] = {
      {"two statements", "Leeds 2-1 Hull.\nYork 0-0 Bury", leeds + york},
      {"CR LF line ends", "Leeds 2-1 Hull.\r\nYork 0-0 Bury\r\n", leeds + york},
      {"empty document", "", kNoInfoText},
      {"Ctrl-Z first", "\x1ALeeds 2-1 Hull.\n", kNoInfoText},
      {"nothing after Ctrl-Z", "York 0-0 Bury\n\x1ALeeds 2-1 Hull\n", york},
      {"single digits at clause edges", "Leeds beat Hull 2-1.\n2-1 to Leeds\n", kNoInfoText},
      {"two-digit second number", "Leeds v Hull 2-10.",
       ReportEntry("Leeds v Hull 2-10", "Leeds vs Hull", "2-10", "Hull")},
      {"the same clause twice", "Leeds 2-1 Hull. Leeds 2-1 Hull.",
       leeds + ReportEntry(" Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds")},
      {"a score but no two teams", "Leeds won 2-1 at home.", kNoInfoText},
      {"a score across a line end", "Leeds 3\n-2 Hull\n",
       ReportEntry("Leeds 3\n-2 Hull", "Leeds vs Hull", "3\n-2", "Leeds")},
      {"score line keeps its spaces", "Leeds 3 - 2 Hull\n",
       ReportEntry("Leeds 3 - 2 Hull", "Leeds vs Hull", "3 - 2", "Leeds")},
      {"a colon figure ahead of the dash score", "Leeds 2:1 Hull in game 3-0 x\n",
       ReportEntry("Leeds 2:1 Hull in game 3-0 x", "Leeds vs Hull", "2:1", "Leeds")},
      {"a time ahead of the dash score", "Kick-off 7:30 pm saw Leeds beat Hull 2-0 at home.",
       ReportEntry("Kick-off 7:30 pm saw Leeds beat Hull 2-0 at home", "Kick-off vs Leeds", "7:30",
                   "Leeds")},
      {"a long number counts in full", "Leeds 4294967299-3 Hull\n",
       ReportEntry("Leeds 4294967299-3 Hull", "Leeds vs Hull", "4294967299-3", "Leeds")},
      {"bytes after a NUL", "Nothing here\0\nLeeds 2-1 Hull\n"s, leeds},
      {"NUL inside a statement", "Leeds\0 2-1 Hull\n"s,
       ReportEntry("Leeds\0 2-1 Hull"s, "Leeds\0 vs Hull"s, "2-1", "Leeds\0"s)},
      {"code page bytes",
       "Cr\xE8me 2-1 Br\xFBl\xE9"
       "e\n",
       ReportEntry("Cr\xE8me 2-1 Br\xFBl\xE9"
                   "e",
                   "Cr\xE8me vs Br\xFBl\xE9"
                   "e",
                   "2-1", "Cr\xE8me")},
      // As editors save them: the mark is no text, and UTF-16 reads as its UTF-8.
      {"UTF-8 with its mark", "\xEF\xBB\xBFLeeds 2-1 Hull.\nYork 0-0 Bury", leeds + york},
      {"UTF-16, little-endian", MarkedUtf16(u"Leeds 2-1 Hull.\r\nYork 0-0 Bury", false),
       leeds + york},
      {"UTF-16, big-endian", MarkedUtf16(u"Leeds 2-1 Hull.\r\nYork 0-0 Bury", true), leeds + york},
      {"UTF-16 mark only", MarkedUtf16(u"", false), kNoInfoText},
  };
  TempDir dir;
  const CResultorEngine engine;
  for (const auto& c : cases) {
    // Every case overwrites the same document.txt, and one engine reads them all in turn.
    const auto result = Process(engine, CString(dir.Write("document.txt", c.document)));
    EXPECT_EQ(result.returned, 1) << c.name;
    EXPECT_TRUE(result.setsResult) << c.name;
    EXPECT_EQ(result.resultText, c.result) << c.name;
    EXPECT_FALSE(result.failure) << c.name;
  }
}

TEST(ProcessDocument, AppliesTheStopWords) {
  TempDir dir;
  dir.Write("stopwords.dat", "Yesterday\n");
  CResultorEngine engine;
  // Only "Yesterday" is loaded, and the expected teams leave it out, so the first team is
  // "Manchester United".
  EXPECT_TRUE(engine.LoadStopWords(CString((dir.Path() / "Resultor").string())).empty());
  ASSERT_EQ(engine.StopWords().GetSize(), 1);
  const auto result = Process(
      engine, CString(dir.Write("d.txt", "Yesterday Manchester United drew 1-1 with Leeds.")));
  EXPECT_EQ(result.resultText, ReportEntry("Yesterday Manchester United drew 1-1 with Leeds",
                                           "Manchester United vs Leeds", "1-1", "Dogfall"));
}

TEST(ProcessDocument, RunsAgainWithTheSameResult) {
  TempDir dir;
  const CString path(dir.Write("d.txt", "Leeds 2-1 Hull.\n"));
  const CResultorEngine engine;
  const auto first = Process(engine, path);
  // A second call on the same path gives the same report.
  EXPECT_EQ(Process(engine, path).resultText, first.resultText);
}

TEST(ProcessDocument, EmptyPathDoesNothing) {
  const CResultorEngine engine;
  // An empty path returns 0, sets no result and gives no message.
  const auto result = Process(engine, CString());
  EXPECT_EQ(result.returned, 0);
  EXPECT_FALSE(result.setsResult);
  EXPECT_FALSE(result.failure);
}

TEST(ProcessDocument, UnreadableDocumentIsReportedAndLeavesTheBoxEmpty) {
  TempDir dir;
  // These are a file that was never created and the folder itself.
  std::vector<std::string> paths = {(dir.Path() / "week1.txt").string(), dir.Path().string()};
#ifndef _WIN32
  // A FIFO would block the open and /dev/zero never end: neither is a regular file.
  const std::string fifo = (dir.Path() / "fifo.txt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = (dir.Path() / "zero.txt").string();
  std::filesystem::create_symlink("/dev/zero", zero);
  // /proc/self/mem is a special file as well; every path here must fail with the same message.
  paths.insert(paths.end(), {"/proc/self/mem", fifo, zero});
#endif
  const CResultorEngine engine;
  for (const auto& path : paths) {
    const auto result = Process(engine, CString(path));
    EXPECT_EQ(result.returned, 0) << path;
    // Unlike the empty path, a failure does set a result, and that result is empty.
    EXPECT_TRUE(result.setsResult) << path;
    EXPECT_EQ(result.resultText, "") << path;
    ASSERT_TRUE(result.failure) << path;
    EXPECT_EQ(result.failure->text.View(), "The file " + path + " could not be opened for reading");
    EXPECT_EQ(result.failure->caption.View(), "File Open Failed");
    EXPECT_EQ(result.failure->icon, MessageIcon::Error);
  }
}

// A text holds at most 2^31 - 1 bytes, which its positions can count.
TEST(ProcessDocument, DocumentOfTwoGibibytesOrMoreIsRefusedBeforeReading) {
  // 0x80000000 is 2^31, one past the limit. 0x100000001 is 2^32 + 1, which would become 1 if the
  // size were cut to 32 bits.
  for (const std::uintmax_t size : {0x80000000ull, 0x100000001ull}) {
    TempDir dir;
    const auto path = dir.Path() / "huge.txt";
    dir.Write("huge.txt", "Leeds 2-1 Hull.\n");
    std::filesystem::resize_file(path, size);  // sparse: takes no disk space
    const CResultorEngine engine;
    const auto start = std::chrono::steady_clock::now();
    const auto result = Process(engine, CString(path.string()));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Finishing within one second shows the size is refused before the gigabytes are read.
    EXPECT_LT(elapsed.count(), 1.0) << size << " bytes were read";
    EXPECT_EQ(result.returned, 0) << size;
    EXPECT_EQ(result.resultText, "");
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->text.View(),
              "The file " + path.string() + " is too large to analyse");
    EXPECT_EQ(result.failure->caption.View(), "");  // the application's name
    EXPECT_EQ(result.failure->icon, MessageIcon::Error);
  }
}

// The plain leftmost-longest search gives up on a clause with a long digit run; the analysis
// reads it like any other.
TEST(ProcessDocument, LongDigitRunIsAnalysedLikeAnyOtherClause) {
  TempDir dir;
  const std::string path =
      dir.Write("digits.txt", "Leeds " + std::string(20000, '1') + "-2 Hull.\n");
  const CResultorEngine engine;
  const Processed result = Process(engine, CString(path));
  EXPECT_EQ(result.returned, 1);
  EXPECT_FALSE(result.failure);
  // Finding the teams line shows the clause was analysed and not skipped.
  EXPECT_NE(result.resultText.find("Teams: Leeds vs Hull"), std::string::npos);
}

}  // namespace
