/*
 * Checks the engine's helpers for one statement at a time. DecideWinner compares the two numbers
 * of a score and names one side of the teams text. ExtractScore finds the first figure that looks
 * like a score. ExtractTeams builds the teams text around a given score, using any loaded stop
 * words. CountSpaces counts spaces. The cases compare whole output strings, so any change in
 * wording or parsing shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialog/ResultorEngine.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;

// The expected value is the whole winner line, not just the name.
struct WinnerCase {
  std::string score;
  std::string teams;
  std::string winner;
};

TEST(DecideWinner, ComparesTheNumbersOnEitherSideOfTheSeparator) {
  // A greater left number names the text before the first " vs " and a greater right number names
  // the rest, while equal numbers give "Dogfall". Leading zeros do not count, so "07-7" is a tie.
  // In "7:30", 30 beats 7, so Beta wins.
  const WinnerCase cases[] = {
      {"3-2", "Alpha vs Beta", "Winner: Alpha"},
      {"3 - 2", "Alpha vs Beta", "Winner: Alpha"},
      {"2 -3", "Alpha vs Beta", "Winner: Beta"},
      {"2- 3", "Alpha vs Beta", "Winner: Beta"},
      {"1 - 1", "Alpha vs Beta", "Winner: Dogfall"},
      {"0-0", "Alpha vs Beta", "Winner: Dogfall"},
      {"07-7", "Alpha vs Beta", "Winner: Dogfall"},
      {"10-9", "Alpha vs Beta", "Winner: Alpha"},
      {"0-1", "North Town vs South City", "Winner: South City"},
      // Other white space stays in the copy and ends or precedes a number.
      {"3\t-2", "Alpha vs Beta", "Winner: Alpha"},
      {"3 -\n2", "Alpha vs Beta", "Winner: Alpha"},
      {"1\r-\n4", "Alpha vs Beta", "Winner: Beta"},
      // A colon figure is split at the colon.
      {"2:1", "Alpha vs Beta", "Winner: Alpha"},
      {"7:30", "Alpha vs Beta", "Winner: Beta"},
      {"1:1", "Alpha vs Beta", "Winner: Dogfall"},
      {"2 : 1", "Alpha vs Beta", "Winner: Alpha"},
      // Numbers compare exactly, however long; atoi would wrap them modulo 2^32.
      {"4294967299-3", "Alpha vs Beta", "Winner: Alpha"},
      {"2147483648-1", "Alpha vs Beta", "Winner: Alpha"},
      {"4294967296-1", "Alpha vs Beta", "Winner: Alpha"},
      {"2147483648-0", "Alpha vs Beta", "Winner: Alpha"},
      {"1-4294967296", "Alpha vs Beta", "Winner: Beta"},
      {"0004294967296-4294967296", "Alpha vs Beta", "Winner: Dogfall"},
      {"99999999999999999999-99999999999999999998", "Alpha vs Beta", "Winner: Alpha"},
      {"123456789012345678901-123456789012345678910", "Alpha vs Beta", "Winner: Beta"},
      {"000-0", "Alpha vs Beta", "Winner: Dogfall"},
      {"2147483647-2147483646", "Alpha vs Beta", "Winner: Alpha"},
      // The teams text is split at its first " vs ".
      {"2-1", "A vs B vs C", "Winner: A"},
      {"1-2", "A vs B vs C", "Winner: B vs C"},
  };
  const CResultorEngine engine;
  for (const auto& c : cases) {
    EXPECT_EQ(engine.DecideWinner(CString(c.score), CString(c.teams)).View(), c.winner)
        << "score '" << c.score << "', teams '" << c.teams << "'";
  }
}

// Where both numbers fit in 31 bits the exact comparison is atoi's, so such reports stay as
// they were.
TEST(DecideWinner, NumbersOfThirtyOneBitsDecideAsAtoiDoes) {
  // Fourteen numbers make 196 ordered pairs. They include leading zeros and 2147483647, the top of
  // the 31-bit range, so padding and the largest value are both covered.
  const std::string numbers[] = {"0",     "00",         "1",           "07",        "9",
                                 "10",    "099",        "100",         "65535",     "65536",
                                 "99999", "2147483646", "02147483647", "2147483647"};
  const CResultorEngine engine;
  for (const std::string& left : numbers) {
    for (const std::string& right : numbers) {
      // The expected winner comes from atoi on each side; every value here is within int range.
      const int a = atoi(CString(left));
      const int b = atoi(CString(right));
      const std::string expected = a == b  ? "Winner: Dogfall"
                                   : a > b ? "Winner: Alpha"
                                           : "Winner: Beta";
      EXPECT_EQ(engine.DecideWinner(CString(left + "-" + right), "Alpha vs Beta").View(), expected)
          << left << "-" << right;
    }
  }
}

// `found` is what ExtractScore should return, and `score` is the text expected in its output
// afterwards.
struct ScoreCase {
  std::string statement;
  int found;
  std::string score;
};

TEST(ExtractScore, TakesTheFirstScoreLikeFigure) {
  // The first figure by position wins, even a time or a season such as "2003-04". At most one
  // white-space byte may stand on each side of the separator, so two spaces or "\n " finds
  // nothing.
  const ScoreCase cases[] = {
      {"Yesterday the Jets beat the Sharks 3-2 in overtime", 1, "3-2"},
      {" the Hawks lost 10 - 12 at home", 1, "10 - 12"},
      {"Kick-off 7:30 pm saw Leeds beat Hull 2-0 at home", 1, "7:30"},
      {"In the 2003-04 season opener Leeds beat Hull 2-0 at home", 1, "2003-04"},
      {"Leeds beat Hull 3 -\n2 on Sunday", 1, "3 -\n2"},
      {"Leeds 2-0 Hull and Derby 1-1 Wigan", 1, "2-0"},
      {"Leeds 3\t:\t4 Hull", 1, "3\t:\t4"},
      {"the Hawks lost 10  -  12 at home", 0, ""},
      {"Leeds beat Hull 3 -\n 2 on Sunday", 0, ""},
      // Bytes after a NUL are searched like any others.
      {"Leeds\0 beat Hull 2-1 away"s, 1, "2-1"},
  };
  const CResultorEngine engine;
  for (const auto& c : cases) {
    CString score;
    EXPECT_EQ(engine.ExtractScore(c.statement, score), c.found) << c.statement;
    EXPECT_EQ(score.View(), c.score) << c.statement;
  }
}

// The stop word "D" leaves a first name that holds " vs "; the teams text joins the names as
// chosen, and the winner line splits that text at its first " vs ".
TEST(ExtractTeams, WritesTheTeamsTextOfTheChosenNames) {
  const TempDir dir;
  // LoadStopWords is given a path inside the folder and reads stopwords.dat from there; an empty
  // return means nothing went wrong.
  dir.Write("stopwords.dat", "D\n");
  CResultorEngine engine;
  ASSERT_TRUE(engine.LoadStopWords(CString((dir.Path() / "Resultor").string())).empty());
  CString teams = "untouched";
  // Without a second name the call returns 0 and leaves the output as it was.
  EXPECT_EQ(engine.ExtractTeams("Abc won 2-1 at home", teams, "2-1"), 0);
  EXPECT_EQ(teams.View(), "untouched");
  teams = CString();
  ASSERT_EQ(engine.ExtractTeams("Abc Dvs Efg 2-1 Hull", teams, "2-1"), 1);
  EXPECT_EQ(teams.View(), "Abc vs Efg vs Hull");
  // The teams text has two " vs ", so the winner splits at the first one and a right-side win
  // names "Efg vs Hull".
  EXPECT_EQ(engine.DecideWinner("2-1", teams).View(), "Winner: Abc");
  EXPECT_EQ(engine.DecideWinner("1-2", teams).View(), "Winner: Efg vs Hull");
}

TEST(CountSpaces, CountsOnlyTheSpaceCharacter) {
  const struct {
    const char* text;
    int spaces;
  } cases[] = {{"", 0}, {" ", 1}, {"  ", 2}, {"a b ", 2}, {"a\tb\nc", 0}, {"Leeds and Hull ", 3}};
  const CResultorEngine engine;
  for (const auto& c : cases) EXPECT_EQ(engine.CountSpaces(c.text), c.spaces) << c.text;
}

}  // namespace
