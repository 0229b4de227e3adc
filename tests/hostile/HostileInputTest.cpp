// Hostile inputs through resultor-report: each gives the correct report, or one clear message
// on standard error with exit status 1 and nothing on standard output; none crashes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ReportEntry.h"
#include "RunProgram.h"
#include "TempDir.h"

namespace {

ProgramResult RunReport(const std::vector<std::string>& arguments) {
  return RunProgram(RESULTOR_REPORT, arguments);
}

void ExpectFailure(const ProgramResult& run, const std::string& message) {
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

TEST(HostileInput, PathsThatCannotBeReadGiveOneMessage) {
  const TempDir dir;
  const std::string missing = (dir.Path() / "no such file.txt").string();
  for (const std::string& path : {dir.Path().string(), missing}) {
    SCOPED_TRACE(path);
    ExpectFailure(RunReport({path}), "The file " + path + " could not be opened for reading");
  }
}

TEST(HostileInput, PathWithSpacesAndNonAsciiBytes) {
  const TempDir dir;
  std::filesystem::create_directory(dir.Path() / "week one \xE9t\xC3\xA9");
  const std::string path =
      dir.Write("week one \xE9t\xC3\xA9/r\xE9sultat 2-1 \xFF.txt", "Leeds 2-1 Hull\n");
  const ProgramResult run = RunReport({path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds"));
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
  const ProgramResult run = RunReport({path});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string entry =
      ReportEntry(" Leeds and Hull ended 12-1 at home", "Leeds vs Hull", "12-1", "Leeds");
  std::string expected;
  for (int i = 0; i < scores; ++i) expected += entry;
  EXPECT_EQ(run.out.size(), expected.size());
  EXPECT_TRUE(run.out == expected);
}

TEST(HostileInput, HundredThousandDigitsAroundADashAreAScore) {
  const TempDir dir;
  const std::string path =
      dir.Write("digits.txt", std::string(50000, '7') + "-" + std::string(50000, '3') + "\n");
  const ProgramResult run = RunReport({path});
  EXPECT_EQ(run.status, 0) << run.err;
  // A statement with a score, but no capitalised name to be a team.
  EXPECT_EQ(run.out, "Sorry, no info could be found.");
  EXPECT_LT(run.seconds, 30.0);
}

TEST(HostileInput, DocumentBeyondTwoGibibytesIsRefused) {
  const TempDir dir;
  const std::string path = dir.Write("huge.txt", "Leeds 2-1 Hull\n");
  // Sparse: the size is what matters, not the bytes on disk.
  std::filesystem::resize_file(path, (2ull << 30) + 15);
  const ProgramResult run = RunReport({path});
  ExpectFailure(run, "The file " + path + " is too large to analyse");
}

// Entries that occur in no name change nothing, however many or however long they are.
TEST(HostileInput, HugeStopWordFiles) {
  const TempDir dir;
  const std::string document =
      dir.Write("games.txt", "Leeds and Hull ended 2-1 on Sunday; York 1-1 Bury on Friday\n");
  const ProgramResult plain =
      RunReport({"--stopwords", dir.Write("few.dat", "Sunday\nFriday\n"), document});
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(plain.out,
            ReportEntry("Leeds and Hull ended 2-1 on Sunday", "Leeds vs Hull", "2-1", "Leeds") +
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

}  // namespace
