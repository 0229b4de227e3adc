// Hostile inputs through resultor-report: each gives the correct report, or one clear message
// on standard error with exit status 1 and nothing on standard output; none crashes or hangs.
// Every case runs with both analyses, the clause analysis and the context analysis, which
// reads whole sentences and the side list beside the program.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ReportEntry.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/Utf16Bytes.h"

namespace {

using namespace std::string_literals;

// The sanitizer's own memory would hide what a bound on the resident set measures.
constexpr bool kMeasuresMemory = !RESULTOR_ADDRESS_SANITIZER;

// Long enough for any case here; a program that blocks is killed and fails its test.
const ProgramSetting kTimeLimit{.input = {}, .environment = {}, .timeLimitSeconds = 60};

class HostileInput : public testing::TestWithParam<std::string> {
 protected:
  bool Context() const { return GetParam() == "context"; }

  // `program` (resultor-report or a copy of it) with the analysis of the test's parameter.
  ProgramResult Run(const std::string& program, std::vector<std::string> arguments,
                    const ProgramSetting& setting = {}) const {
    arguments.insert(arguments.begin(), {"--analysis", GetParam()});
    return RunProgram(program, arguments, setting);
  }
  ProgramResult RunReport(const std::vector<std::string>& arguments,
                          const ProgramSetting& setting = {}) const {
    return Run(RESULTOR_REPORT, arguments, setting);
  }
  // The statement as each analysis gives it: a clause, or the whole sentence.
  std::string Statement(const std::string& clause, const std::string& sentence) const {
    return Context() ? sentence : clause;
  }
};

// Named by what each analysis reads, so that a folder's name selects that folder's tests alone
// (`ctest -R context`).
INSTANTIATE_TEST_SUITE_P(Analyses, HostileInput, testing::Values("clause", "context"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param == "context" ? std::string("WholeSentences")
                                                          : std::string("Clauses");
                         });

// A copy of resultor-report in `dir`, which then reads "stopwords.dat" from there.
std::string CopyOfTheProgram(const TempDir& dir) {
  const auto program = dir.Path() / "resultor-report";
  std::filesystem::copy_file(RESULTOR_REPORT, program);
  return program.string();
}

void ExpectFailure(const ProgramResult& run, const std::string& message) {
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, message + "\n");
}

TEST_P(HostileInput, FilesThatHoldNoGame) {
  const TempDir dir;
  struct Case {
    const char* name;
    std::string document;
  } cases[] = {
      {"empty file", dir.Write("empty.txt", "")},
      {"an ELF executable", RESULTOR_REPORT},
  };
  for (const Case& c : cases) {
    const ProgramResult run = RunReport({c.document});
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    // The executable may happen to hold a clause with a score; whatever it gives is a report.
    EXPECT_TRUE(run.out == "Sorry, no info could be found." ||
                run.out.starts_with("Related Statement: "))
        << c.name;
  }
  EXPECT_EQ(RunReport({dir.Write("empty.txt", "")}).out, "Sorry, no info could be found.");
}

// Each with the system's reason after the message, as grep gives it.
TEST_P(HostileInput, PathsThatCannotBeReadGiveOneMessage) {
  const TempDir dir;
  const std::string file = dir.Write("week1.txt", "Leeds 2-1 Hull\n");
  const std::string socket = (dir.Path() / "socket").string();
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socket.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {dir.Path().string(), "Is a directory"},
      {(dir.Path() / "no such file.txt").string(), "No such file or directory"},
      {file + "/under a file.txt", "No such file or directory"},
      {socket, "Not a regular file"},
      {"/proc/self/mem", "Input/output error"},  // opens, then fails to read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ExpectFailure(RunReport({c.path}),
                  "The file " + c.path + " could not be opened for reading: " + c.reason);
  }
  ::close(listening);

  // The superuser may read every file: it asks as nobody instead.
  const std::string locked = dir.Write("locked.txt", "Leeds 2-1 Hull\n");
  ::chmod(locked.c_str(), 0);
  std::string program = RESULTOR_REPORT;
  std::vector<std::string> arguments = {"--analysis", GetParam(), locked};
  if (::geteuid() == 0) {
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/setpriv")) << "util-linux's setpriv";
    ::chmod(dir.Path().c_str(), 0755);
    arguments.insert(arguments.begin(),
                     {"--reuid=65534", "--regid=65534", "--clear-groups", program});
    program = "/usr/bin/setpriv";
  }
  ExpectFailure(RunProgram(program, arguments),
                "The file " + locked + " could not be opened for reading: Permission denied");
}

TEST_P(HostileInput, PathWithSpacesAndNonAsciiBytes) {
  const TempDir dir;
  std::filesystem::create_directory(dir.Path() / "week one \xE9t\xC3\xA9");
  const std::string path =
      dir.Write("week one \xE9t\xC3\xA9/r\xE9sultat 2-1 \xFF.txt", "Leeds 2-1 Hull\n");
  const ProgramResult run = RunReport({path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds"));
}

TEST_P(HostileInput, TwoHundredMegabytesWithoutALineEnd) {
  const TempDir dir;
  const std::string clause = "the crowd sang through the whole second half, ";
  const std::string score = "Leeds and Hull ended 12-1 at home, ";
  const std::string path = (dir.Path() / "long.txt").string();
  std::size_t written = 0;
  int scores = 0;
  {
    std::ofstream file(path, std::ios::binary);
    std::string block;
    for (int i = 0; i < 1000; ++i) block += clause;
    while (written < 200u << 20) {
      file << block << score;
      written += block.size() + score.size();
      ++scores;
    }
  }
  const ProgramResult run = RunReport({path}, kTimeLimit);
  ASSERT_EQ(run.status, 0) << run.err;
  if (Context()) {
    // One sentence, whose scores no rule reads as a result.
    EXPECT_EQ(run.out, "Sorry, no info could be found.");
    if (kMeasuresMemory) {
      EXPECT_LT(run.peakKilobytes, static_cast<long>(4 * written >> 10) + 64'000) << "kilobytes";
    }
    return;
  }
  const std::string entry =
      ReportEntry(" Leeds and Hull ended 12-1 at home", "Leeds vs Hull", "12-1", "Leeds");
  std::string expected;
  for (int i = 0; i < scores; ++i) expected += entry;
  EXPECT_EQ(run.out.size(), expected.size());
  EXPECT_TRUE(run.out == expected);
}

TEST_P(HostileInput, HundredThousandDigitsAroundADashAreAScore) {
  const TempDir dir;
  const std::string path =
      dir.Write("digits.txt", std::string(50000, '7') + "-" + std::string(50000, '3') + "\n");
  const ProgramResult run = RunReport({path});
  EXPECT_EQ(run.status, 0) << run.err;
  // A statement with a score, but no capitalised name to be a team.
  EXPECT_EQ(run.out, "Sorry, no info could be found.");
  EXPECT_LT(run.seconds, 30.0);
}

// Digit runs of any length stand in a statement like other bytes: the search reads each once.
// To the context analysis a number that long in a score makes it an innings or a year range.
TEST_P(HostileInput, LongDigitRunsBesideAScore) {
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  const std::string digits(100000, '7');
  const struct {
    const char* name;
    std::string statement;
    std::string score;
    const char* winner;
    bool scoreIsNoResult;
  } cases[] = {
      {"after the score", "Leeds 2-1 Hull " + digits + " at home", "2-1", "Leeds", false},
      {"as the second number", "Leeds 1-" + digits + " Hull", "1-" + digits, "Hull", true},
      {"as the first number", "Leeds " + digits + "-2 Hull", digits + "-2", "Leeds", true},
  };
  for (const auto& c : cases) {
    const ProgramResult run = RunReport(
        {"--stopwords", stopWords, dir.Write("digits.txt", "Before. " + c.statement + ". After")});
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    if (Context()) {
      // The sentence is far longer than a statement may be: only its words around the score.
      EXPECT_EQ(run.out, c.scoreIsNoResult
                             ? "Sorry, no info could be found."
                             : ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", c.score, c.winner))
          << c.name;
    } else {
      EXPECT_EQ(run.out, ReportEntry(" " + c.statement, "Leeds vs Hull", c.score, c.winner))
          << c.name;
    }
    EXPECT_LT(run.seconds, 10.0) << c.name;
  }
}

// One clause of 100,000 names on either side of its score: every name is looked up in the whole
// clause, which once took time that grew with the square of the clause (about 20 s for this).
TEST_P(HostileInput, ClauseOfTwoHundredThousandNames) {
  std::string clause;
  for (int i = 0; i < 100000; ++i) clause += "Name" + std::to_string(i) + " x ";
  clause += "Leeds 2-1 Hull";
  for (int i = 0; i < 100000; ++i) clause += " y Team" + std::to_string(i);
  const TempDir dir;
  const ProgramResult run =
      RunReport({"--stopwords", dir.Write("stop.dat", ""), dir.Write("names.txt", clause)});
  EXPECT_EQ(run.status, 0) << run.err;
  // The context analysis may cut a sentence that long around its score.
  EXPECT_TRUE(run.out.starts_with(Context() ? "Related Statement: "
                                            : "Related Statement: Name0 x Name1 x "));
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5);
  EXPECT_TRUE(run.out.ends_with("\r\nTeams: Leeds vs Hull\r\nScore: 2-1\r\nWinner: Leeds\r\n\r\n"));
  EXPECT_LT(run.seconds, 10.0);  // a gross bound, for the sanitizer build too
}

// Refused before reading: reading first took seconds and 2 GB.
TEST_P(HostileInput, DocumentOfTwoGibibytesOrMoreIsRefused) {
  for (const std::uintmax_t size : {2ull << 30, (2ull << 30) + 15}) {
    const TempDir dir;
    const std::string path = dir.Write("huge.txt", "Leeds 2-1 Hull\n");
    // Sparse: the size is what matters, not the bytes on disk.
    std::filesystem::resize_file(path, size);
    const ProgramResult run = RunReport({path});
    ExpectFailure(run, "The file " + path + " is too large to analyse");
    EXPECT_LT(run.seconds, 2.0) << size;
  }
}

// The largest document that a text holds; it has no room for an LF after its last line.
TEST_P(HostileInput, DocumentOfTwoGibibytesLessOneByteIsRead) {
  const TempDir dir;
  const std::string path = dir.Write("huge.txt", "Leeds 2-1 Hull\n");
  std::filesystem::resize_file(path, (2ull << 30) - 1);  // NUL bytes, which end the search
  const ProgramResult run = RunReport({path}, kTimeLimit);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds"));
}

// Read as cat reads them, with the same limits as files: a FIFO that nobody writes to does not
// wait for a writer and reads as empty.
TEST_P(HostileInput, PipesAndDevicesThatTheUserNamesAreRead) {
  const TempDir dir;
  const std::string fifo = (dir.Path() / "fifo.txt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string document = dir.Write("games.txt", "Leeds 2-1 Hull on Sunday\n");
  const std::string stopWords = dir.Write("stop.dat", "Sunday\n");
  const std::string report =
      ReportEntry("Leeds 2-1 Hull on Sunday", "Leeds vs Hull", "2-1", "Leeds");
  // Without "Sunday" as a stop word, the clause analysis takes it for the nearest team; the
  // context analysis reads no stop words.
  const std::string withoutList =
      RunReport({"--stopwords", dir.Write("empty.dat", ""), document}).out;
  if (Context()) {
    ASSERT_EQ(withoutList, report);
  } else {
    ASSERT_NE(withoutList, report);
  }
  const std::string bash = "/bin/bash";
  const struct {
    const char* name;
    std::string program;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"a FIFO without a writer as the document",
       RESULTOR_REPORT,
       {"--stopwords", stopWords, fifo},
       "",
       "Sorry, no info could be found.",
       ""},
      {"a FIFO without a writer as the list",
       RESULTOR_REPORT,
       {"--stopwords", fifo, document},
       "",
       withoutList,
       ""},
      {"/dev/null as the document",
       RESULTOR_REPORT,
       {"--stopwords", stopWords, "/dev/null"},
       "",
       "Sorry, no info could be found.",
       ""},
      {"/dev/null as the list",
       RESULTOR_REPORT,
       {"--stopwords", "/dev/null", document},
       "",
       withoutList,
       ""},
      {"/dev/stdin as the document",
       RESULTOR_REPORT,
       {"--stopwords", stopWords, "/dev/stdin"},
       "Leeds 2-1 Hull on Sunday\n",
       report,
       ""},
      {"/dev/stdin as the list",
       RESULTOR_REPORT,
       {"--stopwords", "/dev/stdin", document},
       "Sunday\n",
       report,
       ""},
      {"process substitution",
       bash,
       {"-c", R"("$0" --analysis "$2" --stopwords <(printf 'Sunday\n') <(cat "$1"))",
        RESULTOR_REPORT, document, GetParam()},
       "",
       report,
       ""},
      // 16 MiB of NUL bytes: one entry that matches nothing.
      {"/dev/zero as the list",
       RESULTOR_REPORT,
       {"--stopwords", "/dev/zero", document},
       "",
       withoutList,
       "The file /dev/zero could not be read completely\n"},
  };
  for (const auto& c : cases) {
    const ProgramSetting setting{.input = c.input, .environment = {}, .timeLimitSeconds = 60};
    const ProgramResult run = c.program == bash ? RunProgram(c.program, c.arguments, setting)
                                                : Run(c.program, c.arguments, setting);
    EXPECT_FALSE(run.killed) << c.name;
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_LT(run.seconds, 10.0) << c.name;
  }
}

// "stopwords.dat" beside the program: a FIFO or a link to /dev/zero counts as missing.
TEST_P(HostileInput, StopWordFileBesideTheProgramThatIsNoRegularFile) {
  for (const bool isFifo : {true, false}) {
    const TempDir dir;
    const std::string program = CopyOfTheProgram(dir);
    const auto stopWords = dir.Path() / "stopwords.dat";
    if (isFifo) {
      ASSERT_EQ(::mkfifo(stopWords.c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", stopWords);
    }
    const ProgramResult run =
        Run(program, {dir.Write("games.txt", "Leeds 2-1 Hull\n")}, kTimeLimit);
    EXPECT_FALSE(run.killed) << isFifo;
    EXPECT_EQ(run.status, 0) << isFifo;
    EXPECT_EQ(run.err, "") << isFifo;
    EXPECT_EQ(run.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds")) << isFifo;
  }
}

// At most 16 MiB of a stop-word file is read: a line longer than that (here 3 GB of a sparse
// file, beyond what a text can hold) keeps the entries before it, and the user is told.
TEST_P(HostileInput, StopWordLineBeyondTwoGibibytes) {
  const TempDir dir;
  const std::string program = CopyOfTheProgram(dir);
  const std::string stopWords = dir.Write("stopwords.dat", "Sunday\n");
  std::filesystem::resize_file(stopWords, 3'000'000'000ull);
  const std::string document = dir.Write("games.txt", "Leeds 2-1 Hull on Sunday\n");
  const std::string report =
      ReportEntry("Leeds 2-1 Hull on Sunday", "Leeds vs Hull", "2-1", "Leeds");
  // Found beside the program, the file is named by the program's own (resolved) path.
  const std::string besideProgram =
      (std::filesystem::canonical(dir.Path()) / "stopwords.dat").string();
  const struct {
    std::vector<std::string> arguments;
    std::string named;
  } commands[] = {{{document}, besideProgram}, {{"--stopwords", stopWords, document}, stopWords}};
  for (const auto& [arguments, named] : commands) {
    const ProgramResult run = Run(program, arguments, kTimeLimit);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "The file " + named + " could not be read completely\n");
    EXPECT_EQ(run.out, report) << "Sunday is a stop word";
    EXPECT_LT(run.seconds, 10.0);
  }
}

// Empty lines are not stored and the 16 MiB limit holds: 50 MB of line ends took 2.1 GB.
TEST_P(HostileInput, StopWordFileOfBareLineEnds) {
  const TempDir dir;
  const std::string stopWords = (dir.Path() / "stop.dat").string();
  {
    std::ofstream file(stopWords, std::ios::binary);
    const std::string block(1'000'000, '\n');
    for (int i = 0; i < 50; ++i) file << block;
  }
  const std::string document = dir.Write("games.txt", "Leeds 2-1 Hull\n");
  const ProgramResult run = RunReport({"--stopwords", stopWords, document}, kTimeLimit);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "The file " + stopWords + " could not be read completely\n");
  EXPECT_EQ(run.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds"));
  EXPECT_LT(run.peakKilobytes, 50'000) << "kilobytes resident";
}

TEST_P(HostileInput, MemoryRunningOutGivesOneMessage) {
#if RESULTOR_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than any RLIMIT_AS leaves, "
                  "so memory cannot be made to run out this way; the engine's allocation tests "
                  "cover it in this build";
#endif
  // As `ulimit -v 150000`.
  const ProgramSetting limited{
      .input = {}, .environment = {}, .addressSpace = 150000ull << 10, .timeLimitSeconds = 60};
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "Sunday\n");
  const std::string small = dir.Write("small.txt", "Leeds 2-1 Hull\n");
  ProgramResult run = RunReport({"--stopwords", stopWords, small}, limited);
  ASSERT_EQ(run.status, 0) << "the limit leaves room for a small analysis: " << run.err;

  const std::string large = dir.Write("large.txt", "Leeds 2-1 Hull\n");
  std::filesystem::resize_file(large, 256ull << 20);
  run = RunReport({"--stopwords", stopWords, large}, limited);
  ExpectFailure(run, "There is not enough memory to analyse the file " + large);

  // 8 million one-byte entries, each a string of its own.
  const std::string manyWords = (dir.Path() / "many.dat").string();
  {
    std::ofstream file(manyWords, std::ios::binary);
    std::string block;
    for (int i = 0; i < 1 << 19; ++i) block += "a\n";
    for (int i = 0; i < 16; ++i) file << block;
  }
  run = RunReport({"--stopwords", manyWords, small}, limited);
  ExpectFailure(run, "There is not enough memory to analyse the file " + manyWords);
}

// Under an address-space limit a thread may find no room for a malloc arena of its own; its
// every allocation was then a system call (10 s for 100 KB instead of 0.01 s).
TEST_P(HostileInput, AddressSpaceLimitLeavesTheNormalSpeed) {
#if RESULTOR_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit leaves";
#endif
  const ProgramSetting limited{
      .input = {}, .environment = {}, .addressSpace = 100000ull << 10, .timeLimitSeconds = 60};
  const TempDir dir;
  std::string dense;
  while (dense.size() < 100000) dense += "Ab 1-0 Cd. ";
  const std::string document = dir.Write("dense.txt", dense);
  const std::string stopWords = dir.Write("stop.dat", "");
  const ProgramResult plain = RunReport({"--stopwords", stopWords, document});
  ASSERT_EQ(plain.status, 0);
  for (const char* jobs : {"1", "2"}) {
    const ProgramResult run =
        RunReport({"--jobs", jobs, "--stopwords", stopWords, document, document}, limited);
    EXPECT_EQ(run.status, 0) << jobs << ": " << run.err;
    EXPECT_TRUE(run.out == "==> " + document + " <==\r\n" + plain.out + "\r\n==> " + document +
                               " <==\r\n" + plain.out + "\r\n")
        << jobs;
    EXPECT_LT(run.seconds, 3.0) << jobs << " jobs";  // a gross bound: 0.1 s as it should be
  }
}

// Threads are bounded by the processors, and a thread that cannot start means fewer: a thread
// a document once took 177 MB for 20,000 documents, and one that could not start aborted.
TEST_P(HostileInput, ThreadsThatCannotStartMeanFewerWorkers) {
#if RESULTOR_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limits leave";
#endif
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  const std::string report = ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds");
  std::vector<std::string> arguments{"--format", "csv", "--stopwords", stopWords, "--jobs"};
  arguments.push_back("999999");
  for (int i = 0; i < 2000; ++i) arguments.push_back(dir.Write("doc.txt", "Leeds 2-1 Hull\n"));
  const struct {
    const char* name;
    unsigned long long kilobytes;
  } limits[] = {{"room for no thread's stack", 10000}, {"room for a few", 100000}};
  for (const auto& limit : limits) {
    const ProgramSetting limited{.input = {},
                                 .environment = {},
                                 .addressSpace = limit.kilobytes << 10,
                                 .timeLimitSeconds = 60};
    const ProgramResult run = RunReport(arguments, limited);
    EXPECT_EQ(run.status, 0) << limit.name << ": " << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2001) << limit.name;
    EXPECT_LT(run.seconds, 10.0) << limit.name;
  }
}

// A reader that takes the output only after a while: what waits for it stays small (a 50 MB
// document once held 658 MB of text for it).
TEST_P(HostileInput, SlowReaderCostsNoMemory) {
#if RESULTOR_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's own memory would hide what is measured";
#endif
  const TempDir dir;
  std::string dense;
  while (dense.size() < (10u << 20)) dense += "Ab 1-0 Cd. ";
  const std::string document = dir.Write("dense.txt", dense);
  const std::string stopWords = dir.Write("stop.dat", "");
  for (const char* jobs : {"1", "2"}) {
    const ProgramResult run =
        RunProgram("/bin/sh",
                   {"-c", R"("$@" | (sleep 2; wc -c))", "sh", RESULTOR_REPORT, "--analysis",
                    GetParam(), "--jobs", jobs, "--stopwords", stopWords, document, document},
                   kTimeLimit);
    EXPECT_EQ(run.status, 0) << jobs << ": " << run.err;
    ASSERT_FALSE(run.out.empty()) << jobs;
    EXPECT_GT(std::stoll(run.out), 140'000'000) << jobs;  // 70 MB of report each
    // Both documents' text and the stop-word filter, with room to spare; not their report.
    EXPECT_LT(run.peakKilobytes, 60'000) << jobs << " jobs: kilobytes resident";
  }
}

// atoi wraps modulo 2^32, so these once named the side with fewer goals. To the context
// analysis numbers this large make no game's score (a year range or an innings) at any width.
TEST_P(HostileInput, ScoresBeyondThirtyTwoBitsNameTheRightWinner) {
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  const struct {
    const char* statement;
    const char* score;
    const char* winner;
  } cases[] = {{"Leeds 4294967296-1 Hull", "4294967296-1", "Leeds"},
               {"Leeds 2147483648-0 Hull", "2147483648-0", "Leeds"},
               {"Leeds 1-4294967296 Hull", "1-4294967296", "Hull"},
               {"Leeds 04294967296-4294967296 Hull", "04294967296-4294967296", "Dogfall"},
               {"Leeds 99999999999999999999-1 Hull", "99999999999999999999-1", "Leeds"}};
  for (const auto& c : cases) {
    const ProgramResult run =
        RunReport({"--stopwords", stopWords, dir.Write("score.txt", c.statement + "\n"s)});
    EXPECT_EQ(run.status, 0) << c.statement;
    EXPECT_EQ(run.out, Context() ? "Sorry, no info could be found."
                                 : ReportEntry(c.statement, "Leeds vs Hull", c.score, c.winner));
  }
}

// Entries that occur in no name change nothing, however many or however long they are.
TEST_P(HostileInput, HugeStopWordFiles) {
  const TempDir dir;
  const std::string document =
      dir.Write("games.txt", "Leeds and Hull ended 2-1 on Sunday; York 1-1 Bury on Friday\n");
  const ProgramResult plain =
      RunReport({"--stopwords", dir.Write("few.dat", "Sunday\nFriday\n"), document});
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(
      plain.out,
      Context()
          ? ReportEntry("Leeds and Hull ended 2-1 on Sunday; York 1-1 Bury on Friday",
                        "York vs Bury", "1-1", "Dogfall")
          : ReportEntry("Leeds and Hull ended 2-1 on Sunday", "Leeds vs Hull", "2-1", "Leeds") +
                ReportEntry(" York 1-1 Bury on Friday", "York vs Bury", "1-1", "Dogfall"));

  std::string many;
  for (int i = 0; i < 100000; ++i) many += "zq" + std::to_string(i) + "\n";
  many += "Sunday\r\nFriday\n";
  const std::string longLines = std::string(8 << 20, 'q') + "\n" + std::string(1 << 20, '\r') +
                                "\nSunday\n" + std::string(4 << 20, 'x') + "\nFriday";
  struct Case {
    const char* name;
    std::string contents;
  } cases[] = {{"100,000 entries", many}, {"very long lines", longLines}};
  for (const Case& c : cases) {
    const ProgramResult run =
        RunReport({"--stopwords", dir.Write("stop.dat", c.contents), document});
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, plain.out) << c.name;
  }
}

// The shapes on which the context analysis took time, memory or output that grew with the
// square of the document, 1 MB of each: each takes a time in proportion and gives a report
// within a fixed multiple of the document. Beyond that multiple the report cannot be written.
TEST_P(HostileInput, RepeatedResultShapesStayLinear) {
  constexpr std::size_t kSize = 1 << 20;
  constexpr std::size_t kReportPerDocumentByte = 64;
  std::string longName;
  for (int i = 0; i < 2000; ++i) longName += "Ab" + std::to_string(i) + " ";
  const struct {
    const char* name;
    std::string head;
    std::string unit;
  } shapes[] = {
      {"results in one sentence", "", "Leeds 2-1 Hull and "},
      {"pronoun subjects", "Xq ", "and he beat Yq 2-1 "},
      {"object pronouns", "", "Xq beat them 2-1 and "},
      {"result nouns without an owner", "Xq ", "took a 2-1 win over Yq and "},
      {"participles", "Xq ", ", beating Yq 2-1 "},
      {"draw verbs", "", "Leeds drew 1-1 with Hull and "},
      {"a long capitalised run before pronoun subjects", longName, "and he beat Yq 2-1 "},
      {"results told, then their scores", "", "Xq beat Yq.\nThe Belgian won 6-4 6-2.\n"},
  };
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  const std::string limitOutput =
      "ulimit -f " + std::to_string(kReportPerDocumentByte * kSize >> 10) + R"(; exec "$@")";
  for (const auto& shape : shapes) {
    std::string document = shape.head;
    while (document.size() < kSize) document += shape.unit;
    const ProgramResult run =
        RunProgram("/bin/bash",
                   {"-c", limitOutput, "bash", RESULTOR_REPORT, "--analysis", GetParam(),
                    "--stopwords", stopWords, dir.Write("shape.txt", document)},
                   {.input = {}, .environment = {}, .timeLimitSeconds = 30});
    EXPECT_FALSE(run.killed) << shape.name;
    EXPECT_EQ(run.status, 0) << shape.name << ": " << run.err;
    EXPECT_LT(run.seconds, 10.0) << shape.name;  // a gross bound, for the sanitizer build too
    if (kMeasuresMemory) {
      EXPECT_LT(run.peakKilobytes, static_cast<long>(4 * kSize >> 10) + 64'000)
          << shape.name << ": kilobytes";
    }
  }
}

// The side list beside the program that cannot be used as one: the analysis goes on without
// it, at most one message says so, and nothing waits for a writer or reads without end.
TEST(ContextSideList, BesideTheProgramButNoUsableFile) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  } cases[] = {
      {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to /dev/zero",
       [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
      {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
      {"a list beyond its size limit",
       [](const auto& path) {
         std::ofstream(path, std::ios::binary) << std::string(8 << 20, 'x');
       }},
  };
  for (const auto& c : cases) {
    const TempDir dir;
    const std::string program = CopyOfTheProgram(dir);
    c.make(dir.Path() / "sides.dat");
    const ProgramResult run = RunProgram(program,
                                         {"--analysis", "context", "--stopwords", "/dev/null",
                                          dir.Write("games.txt", "Leeds 2-1 Hull\n")},
                                         kTimeLimit);
    EXPECT_FALSE(run.killed) << c.name;
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds")) << c.name;
    EXPECT_LT(run.seconds, 10.0) << c.name;
  }
}

// 700,000 short names, within the list's size limit, where memory runs out: one message, no
// abort. The same limit leaves room for the analysis without the list.
TEST(ContextSideList, MemoryRunningOutWhileItLoadsGivesOneMessage) {
#if RESULTOR_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit leaves";
#endif
  const ProgramSetting limited{
      .input = {}, .environment = {}, .addressSpace = 16000ull << 10, .timeLimitSeconds = 60};
  const TempDir dir;
  const std::string program = CopyOfTheProgram(dir);
  const std::string document = dir.Write("games.txt", "Leeds 2-1 Hull\n");
  const std::vector<std::string> arguments{"--analysis", "context", "--stopwords", "/dev/null",
                                           document};
  ASSERT_EQ(RunProgram(program, arguments, limited).status, 0);
  std::string names;
  for (int i = 0; i < 700000; ++i) {
    std::string name;
    for (int n = i, letter = 0; letter < 4; ++letter, n /= 52) {
      name += "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 52];
    }
    names += name + "\n";
  }
  dir.Write("sides.dat", names);
  const ProgramResult run = RunProgram(program, arguments, limited);
  EXPECT_EQ(run.status, 1) << "aborted";
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(run.err, "There is not enough memory to load the side list " +
                         (dir.Path() / "sides.dat").string() + "\n");
}

}  // namespace

// A document saved with a byte order mark gives the report of its UTF-8 form, whatever is broken
// in it: what is no character reads as U+FFFD.
TEST_P(HostileInput, MarkedDocumentsReadAsTheirUtf8) {
  const TempDir dir;
  const std::string replacement = "\xEF\xBF\xBD";
  const std::string games = "Leeds 2-1 Hull. M\xC3\xA1laga 0-0 Bury\r\n";
  const std::u16string games16 = u"Leeds 2-1 Hull. M\u00e1laga 0-0 Bury\r\n";
  struct Case {
    std::string name;
    std::string bytes;
    std::string utf8;
  };
  std::vector<Case> cases = {
      {"UTF-8 mark", "\xEF\xBB\xBF" + games, games},
      {"UTF-8 mark only", "\xEF\xBB\xBF", ""},
  };
  for (const bool big : {false, true}) {
    const std::string order = big ? ", big-endian" : ", little-endian";
    cases.push_back({"UTF-16" + order, MarkedUtf16(games16, big), games});
    cases.push_back({"mark only" + order, MarkedUtf16(u"", big), ""});
    cases.push_back({"odd length" + order, MarkedUtf16(games16 + u"Leeds 3-0 York", big) + "Y",
                     games + "Leeds 3-0 York" + replacement});
    cases.push_back({"unpaired surrogates" + order,
                     MarkedUtf16(u"Leeds\xD83D 2-1 Hull. \xDE00York 0-0 Bury", big),
                     "Leeds" + replacement + " 2-1 Hull. " + replacement + "York 0-0 Bury"});
  }
  int index = 0;
  for (const Case& c : cases) {
    const std::string name = "doc" + std::to_string(index++);
    const ProgramResult marked = RunReport({dir.Write(name + ".txt", c.bytes)});
    const ProgramResult plain = RunReport({dir.Write(name + "-utf8.txt", c.utf8)});
    EXPECT_EQ(marked.status, 0) << c.name << ": " << marked.err;
    EXPECT_EQ(marked.err, "") << c.name;
    EXPECT_EQ(marked.out, plain.out) << c.name;
  }
  // Not only the same report, but the games in it.
  const ProgramResult run = RunReport({dir.Write("games.txt", MarkedUtf16(games16, false))});
  EXPECT_EQ(
      run.out.substr(0, run.out.find("\r\n\r\n") + 4),
      ReportEntry(Statement("Leeds 2-1 Hull", "Leeds 2-1 Hull."), "Leeds vs Hull", "2-1", "Leeds"));
  EXPECT_NE(run.out.find("M\xC3\xA1laga"), std::string::npos);
  // A mark is no part of a statement in any format.
  const ProgramResult jsonl =
      RunReport({"--format", "jsonl", dir.Write("bom.txt", "\xEF\xBB\xBFLeeds 2-1 Hull\n")});
  EXPECT_NE(jsonl.out.find("\"Leeds 2-1 Hull\""), std::string::npos) << jsonl.out;
  EXPECT_EQ(jsonl.out.find("\xEF\xBB\xBF"), std::string::npos) << jsonl.out;
  // From a pipe too.
  const ProgramResult piped = RunReport(
      {"-"}, {.input = MarkedUtf16(games16, true), .environment = {}, .timeLimitSeconds = 60});
  EXPECT_EQ(piped.out, run.out);
}

// A UTF-16 line of 128 MiB is read piece by piece: its UTF-8, not a copy of the file's bytes
// on top of it, is what the memory holds.
TEST_P(HostileInput, HugeUtf16LineWithoutALineEnd) {
  const TempDir dir;
  const std::u16string clause = u"the crowd sang through the whole second half in M\u00e1laga, ";
  const std::u16string score = u"Leeds and Hull ended 12-1 at home, ";
  std::u16string block;
  for (int i = 0; i < 1000; ++i) block += clause;
  block += score;
  const std::string blockBytes = MarkedUtf16(block, false).substr(2);
  const std::string path = (dir.Path() / "long16.txt").string();
  std::size_t written = 0;
  int scores = 0;
  {
    std::ofstream file(path, std::ios::binary);
    file << "\xFF\xFE";
    while (written < 128u << 20) {
      file << blockBytes;
      written += blockBytes.size();
      ++scores;
    }
  }
  const ProgramResult run = RunReport({path}, kTimeLimit);
  ASSERT_EQ(run.status, 0) << run.err;
  if (kMeasuresMemory) {
    // The text is about half the file; the file's own size is the room made for it at once.
    EXPECT_LT(run.peakKilobytes, static_cast<long>(3 * written >> 10) + 64'000) << "kilobytes";
  }
  if (Context()) {
    EXPECT_EQ(run.out, "Sorry, no info could be found.");
    return;
  }
  const std::string entry =
      ReportEntry(" Leeds and Hull ended 12-1 at home", "Leeds vs Hull", "12-1", "Leeds");
  EXPECT_EQ(run.out.size(), entry.size() * scores);
  EXPECT_EQ(run.out.substr(0, entry.size()), entry);
}
