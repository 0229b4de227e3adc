// Hostile inputs through resultor-report: each gives the correct report, or one clear message
// on standard error with exit status 1 and nothing on standard output; none crashes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/TempDir.h"

namespace {

struct ReportRun {
  int status = -1;
  std::string out;
  std::string err;
  double seconds = 0;
};

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), {});
}

// Runs the report command without a shell, so that any bytes in a path pass unchanged.
ReportRun RunReport(const TempDir& dir, std::vector<std::string> arguments) {
  const std::string out = (dir.Path() / "stdout").string();
  const std::string err = (dir.Path() / "stderr").string();
  arguments.insert(arguments.begin(), RESULTOR_REPORT);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(outFd, 1);
    dup2(errFd, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ReportRun run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

std::string Entry(const std::string& statement, const std::string& teams, const std::string& score,
                  const std::string& winner) {
  return "Related Statement: " + statement + "\r\nTeams: " + teams + "\r\nScore: " + score +
         "\r\nWinner: " + winner + "\r\n\r\n";
}

void ExpectFailure(const ReportRun& run, const std::string& message) {
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, message + "\n");
}

TEST(HostileInput, FilesThatHoldNoGame) {
  const TempDir dir;
  struct Case {
    const char* name;
    std::string document;
  } cases[] = {
      {"empty file", dir.Write("empty.txt", "")},
      {"an ELF executable", RESULTOR_REPORT},
  };
  for (const Case& c : cases) {
    const ReportRun run = RunReport(dir, {c.document});
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    // The executable may happen to hold a clause with a score; whatever it gives is a report.
    EXPECT_TRUE(run.out == "Sorry, no info could be found." ||
                run.out.starts_with("Related Statement: "))
        << c.name;
  }
  EXPECT_EQ(RunReport(dir, {dir.Write("empty.txt", "")}).out, "Sorry, no info could be found.");
}

TEST(HostileInput, PathsThatCannotBeReadGiveOneMessage) {
  const TempDir dir;
  const std::string missing = (dir.Path() / "no such file.txt").string();
  for (const std::string& path : {dir.Path().string(), missing}) {
    SCOPED_TRACE(path);
    ExpectFailure(RunReport(dir, {path}), "The file " + path + " could not be opened for reading");
  }
}

TEST(HostileInput, PathWithSpacesAndNonAsciiBytes) {
  const TempDir dir;
  std::filesystem::create_directory(dir.Path() / "week one \xE9t\xC3\xA9");
  const std::string path =
      dir.Write("week one \xE9t\xC3\xA9/r\xE9sultat 2-1 \xFF.txt", "Leeds 2-1 Hull\n");
  const ReportRun run = RunReport(dir, {path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Entry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds"));
}

TEST(HostileInput, TwoHundredMegabytesWithoutALineEnd) {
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
  const ReportRun run = RunReport(dir, {path});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string entry =
      Entry(" Leeds and Hull ended 12-1 at home", "Leeds vs Hull", "12-1", "Leeds");
  std::string expected;
  for (int i = 0; i < scores; ++i) expected += entry;
  EXPECT_EQ(run.out.size(), expected.size());
  EXPECT_TRUE(run.out == expected);
}

TEST(HostileInput, HundredThousandDigitsAroundADashHitTheWorkLimit) {
  const TempDir dir;
  const std::string path =
      dir.Write("digits.txt", std::string(50000, '7') + "-" + std::string(50000, '3') + "\n");
  const ReportRun run = RunReport(dir, {path});
  ExpectFailure(run, "The file " + path + " is too complex to analyse");
  EXPECT_LT(run.seconds, 30.0);
}

TEST(HostileInput, DocumentBeyondTwoGibibytesIsRefused) {
  const TempDir dir;
  const std::string path = dir.Write("huge.txt", "Leeds 2-1 Hull\n");
  // Sparse: the size is what matters, not the bytes on disk.
  std::filesystem::resize_file(path, (2ull << 30) + 15);
  const ReportRun run = RunReport(dir, {path});
  ExpectFailure(run, "The file " + path + " is too large to analyse");
}

// Entries that occur in no name change nothing, however many or however long they are.
TEST(HostileInput, HugeStopWordFiles) {
  const TempDir dir;
  const std::string document =
      dir.Write("games.txt", "Leeds and Hull ended 2-1 on Sunday; York 1-1 Bury on Friday\n");
  const ReportRun plain =
      RunReport(dir, {"--stopwords", dir.Write("few.dat", "Sunday\nFriday\n"), document});
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(plain.out,
            Entry("Leeds and Hull ended 2-1 on Sunday", "Leeds vs Hull", "2-1", "Leeds") +
                Entry(" York 1-1 Bury on Friday", "York vs Bury", "1-1", "Dogfall"));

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
    const ReportRun run =
        RunReport(dir, {"--stopwords", dir.Write("stop.dat", c.contents), document});
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, plain.out) << c.name;
  }
}

}  // namespace
