/*
 * Tests CResultorEngine::ProcessDocument end to end. Each test writes a document into a temporary
 * folder, runs the engine over a FakeOwner, and compares the report text the owner received and
 * the messages it showed. The table pins which clauses count as statements and how teams, score
 * and winner are drawn from them, with ReportEntry building each expected entry. Other tests cover
 * stop words, repeated runs, an empty path, files that cannot be opened or are not regular files,
 * a size limit that is checked before reading, and a long digit run. ProcessDocument returns 1
 * when it produced a report and 0 when it gave up.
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

#include "engine/ResultorEngine.h"
#include "engine/tests/FakeOwner.h"
#include "tests/support/ReportEntry.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;

// This text is the whole result when a readable document holds no statement.
constexpr char kNoInfo[] = "Sorry, no info could be found.";

struct DocumentCase {
  const char* name;
  std::string document;
  std::string result;
};

TEST(ProcessDocument, ReportsEveryCompleteStatementInDocumentOrder) {
  const std::string leeds = ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds");
  const std::string york = ReportEntry("York 0-0 Bury", "York vs Bury", "0-0", "Dogfall");
  // Each case pairs a document with its full expected report. A statement after a full stop keeps
  // its leading space, as the repeated clause shows. The first score in a clause, with a colon or
  // a dash, is the one used, so "7:30" gives Kick-off vs Leeds and Leeds wins because 30 exceeds
  // 7. The second team wins when its number is larger, as 2-10 gives Hull. 4294967299 is 2^32 + 3,
  // so a 32-bit value would read it as 3 and give a draw instead of Leeds. Ctrl-Z ends the text,
  // while NUL bytes stay inside a statement.
  const DocumentCase cases[] = {
      {"two statements", "Leeds 2-1 Hull.\nYork 0-0 Bury", leeds + york},
      {"CR LF line ends", "Leeds 2-1 Hull.\r\nYork 0-0 Bury\r\n", leeds + york},
      {"empty document", "", kNoInfo},
      {"Ctrl-Z first", "\x1ALeeds 2-1 Hull.\n", kNoInfo},
      {"nothing after Ctrl-Z", "York 0-0 Bury\n\x1ALeeds 2-1 Hull\n", york},
      {"single digits at clause edges", "Leeds beat Hull 2-1.\n2-1 to Leeds\n", kNoInfo},
      {"two-digit second number", "Leeds v Hull 2-10.",
       ReportEntry("Leeds v Hull 2-10", "Leeds vs Hull", "2-10", "Hull")},
      {"the same clause twice", "Leeds 2-1 Hull. Leeds 2-1 Hull.",
       leeds + ReportEntry(" Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds")},
      {"a score but no two teams", "Leeds won 2-1 at home.", kNoInfo},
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
  };
  // One folder serves all cases and document.txt is written again for each one. A fresh engine and
  // owner per case keep the cases apart.
  TempDir dir;
  for (const auto& c : cases) {
    FakeOwner owner;
    CResultorEngine engine(owner);
    EXPECT_EQ(engine.ProcessDocument(CString(dir.Write("document.txt", c.document))), 1) << c.name;
    EXPECT_EQ(owner.result, c.result) << c.name;
    EXPECT_TRUE(owner.messages.empty()) << c.name;
  }
}

TEST(ProcessDocument, AppliesTheStopWords) {
  TempDir dir;
  FakeOwner owner;
  CResultorEngine engine(owner);
  // The stop word is dropped from the team name, leaving "Manchester United", while the related
  // statement still shows it.
  engine.m_stopWords.Add("Yesterday");
  engine.ProcessDocument(
      CString(dir.Write("d.txt", "Yesterday Manchester United drew 1-1 with Leeds.")));
  EXPECT_EQ(owner.result, ReportEntry("Yesterday Manchester United drew 1-1 with Leeds",
                                      "Manchester United vs Leeds", "1-1", "Dogfall"));
}

TEST(ProcessDocument, RunsAgainWithTheSameResultAfterClearingTheBox) {
  TempDir dir;
  const CString path(dir.Write("d.txt", "Leeds 2-1 Hull.\n"));
  FakeOwner owner;
  CResultorEngine engine(owner);
  engine.ProcessDocument(path);
  const std::string first = owner.result;
  engine.ProcessDocument(path);
  EXPECT_EQ(owner.result, first);
  // The count of 4 is 2 runs times 2 sets, so the second run starts from a cleared box rather than
  // appending to the first report.
  EXPECT_EQ(owner.resultSets, 4);  // cleared, then filled, on each run
}

TEST(ProcessDocument, EmptyPathDoesNothing) {
  FakeOwner owner;
  CResultorEngine engine(owner);
  // An empty path returns 0 before the result box is touched or any message is shown.
  EXPECT_EQ(engine.ProcessDocument(CString()), 0);
  EXPECT_EQ(owner.resultSets, 0);
  EXPECT_TRUE(owner.messages.empty());
}

TEST(ProcessDocument, UnreadableDocumentIsReportedAndLeavesTheBoxEmpty) {
  TempDir dir;
  // A missing file and a directory must both give the open-failure message.
  std::vector<std::string> paths = {(dir.Path() / "week1.txt").string(), dir.Path().string()};
#ifndef _WIN32
  // A FIFO would block the open and /dev/zero never end: neither is a regular file.
  const std::string fifo = (dir.Path() / "fifo.txt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = (dir.Path() / "zero.txt").string();
  // A symlink named like an ordinary document makes the engine check what the name leads to, not
  // the name itself.
  std::filesystem::create_symlink("/dev/zero", zero);
  // /proc/self/mem must also get the open-failure message here.
  paths.insert(paths.end(), {"/proc/self/mem", fifo, zero});
#endif
  for (const auto& path : paths) {
    FakeOwner owner;
    CResultorEngine engine(owner);
    EXPECT_EQ(engine.ProcessDocument(CString(path)), 0) << path;
    EXPECT_EQ(owner.result, "") << path;
    ASSERT_EQ(owner.messages.size(), 1u) << path;
    EXPECT_EQ(owner.messages[0].text, "The file " + path + " could not be opened for reading");
    // These failures use their own caption, unlike the size and memory messages, which use
    // "Resultor".
    EXPECT_EQ(owner.messages[0].caption, "File Open Failed");
    EXPECT_EQ(owner.messages[0].icon, CResultOwner::MessageIcon::Error);
  }
}

// The text holds an LF after the last line, so a file of 2^31 - 1 bytes would not fit either.
TEST(ProcessDocument, DocumentBeyond32BitPositionsIsRefusedBeforeReading) {
  for (const std::uintmax_t size : {0x7FFFFFFFull, 0x80000000ull}) {
    TempDir dir;
    const auto path = dir.Path() / "huge.txt";
    dir.Write("huge.txt", "Leeds 2-1 Hull.\n");
    // The 16-byte text is padded with NUL bytes up to the target size.
    std::filesystem::resize_file(path, size);  // sparse: takes no disk space
    FakeOwner owner;
    CResultorEngine engine(owner);
    // The one-second bound shows that the size is refused before the content is read, since
    // reading about 2 GiB would take far longer.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(engine.ProcessDocument(CString(path.string())), 0) << size;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed.count(), 1.0) << size << " bytes were read";
    EXPECT_EQ(owner.result, "");
    ASSERT_EQ(owner.messages.size(), 1u);
    EXPECT_EQ(owner.messages[0].text, "The file " + path.string() + " is too large to analyse");
    EXPECT_EQ(owner.messages[0].caption, "Resultor");
    EXPECT_EQ(owner.messages[0].icon, CResultOwner::MessageIcon::Error);
  }
}

// The plain leftmost-longest search gives up on a clause with a long digit run; the analysis
// reads it like any other.
TEST(ProcessDocument, LongDigitRunIsAnalysedLikeAnyOtherClause) {
  TempDir dir;
  // The number has 20000 digits. Only the teams line is checked, along with the absence of any
  // message.
  const std::string path =
      dir.Write("digits.txt", "Leeds " + std::string(20000, '1') + "-2 Hull.\n");
  FakeOwner owner;
  CResultorEngine engine(owner);
  EXPECT_EQ(engine.ProcessDocument(CString(path)), 1);
  EXPECT_TRUE(owner.messages.empty());
  EXPECT_NE(owner.result.find("Teams: Leeds vs Hull"), std::string::npos);
}

}  // namespace
