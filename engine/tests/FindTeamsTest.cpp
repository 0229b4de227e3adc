/*
 * Checks ClauseAnalysis::FindTeams directly with a fixed table of cases, stop-word lists sharing
 * one TeamScratch, agreement with the step-by-step LiteralExtractTeams on random statements, and
 * bounded time on long repetitive input. The local ExtractTeams turns FindTeams and TeamsText into
 * the 1-or-0 form the table expects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/ClauseAnalysis.h"
#include "tests/support/LiteralTeams.h"

namespace {

// Empty words are added too, so a list can hold an empty entry, as the "empty stop word" case
// needs.
CStringArray ListOf(const std::vector<std::string>& words) {
  CStringArray list;
  for (const auto& word : words) list.Add(CString(word));
  return list;
}

// 1 and the teams text as the report shows it, or 0 and `teams` untouched.
int ExtractTeams(const ClauseAnalysis& analysis, std::string_view statement, CString& teams,
                 const CString& score) {
  TeamNames names;
  // On 0, `teams` keeps what the caller passed, which the table expects to be empty.
  if (!analysis.FindTeams(statement, names, score)) return 0;
  teams = TeamsText(names);
  return 1;
}

struct TeamsCase {
  const char* name;
  std::vector<std::string> stopWords;
  std::string statement;
  std::string score;
  int found;
  std::string teams;
};

TEST(FindTeams, ChoosesTwoNamesFromTheCandidates) {
  // Worked example for "changed name no longer in the statement": Beta is cut from "Alpha Beta
  // Gamma", leaving two spaces. The name is still chosen and shown as "Alpha  Gamma".
  const TeamsCase cases[] = {
      {"two candidates",
       {"Yesterday"},
       "Yesterday evening Liverpool drew 1-1 with Everton at Anfield",
       "1-1",
       1,
       "Liverpool vs Everton"},
      {"nearest by spaces",
       {},
       "Home side Leeds 2-0 Fulham as Smith scored twice in Yorkshire",
       "2-0",
       1,
       "Leeds vs Fulham"},
      {"counts that never fall",
       {"Home"},
       "Home side Leeds 2-0 Fulham as Smith scored twice in Yorkshire",
       "2-0",
       0,
       ""},
      {"stop word cut from a longer name",
       {"Yesterday"},
       "Yesterday Manchester United drew 1-1 with Leeds",
       "1-1",
       1,
       "Manchester United vs Leeds"},
      {"three words form one name",
       {},
       "Yesterday Manchester United drew 1-1 with Leeds",
       "1-1",
       1,
       "Yesterday Manchester United vs Leeds"},
      {"changed name no longer in the statement",
       {"Beta"},
       "Alpha Beta Gamma won 2-1 against Delta and Omega",
       "2-1",
       1,
       "Alpha  Gamma vs Delta"},
      {"earlier name written first", {}, "Ann and Bob drew 1-1 Cal", "1-1", 1, "Bob vs Cal"},
      {"the same name twice", {}, "Leeds 2-1 Leeds", "2-1", 0, ""},
      {"after at inside a word", {}, "Leeds said that Chelsea lost 2-1", "2-1", 0, ""},
      {"after at and in", {}, "Arsenal beat Chelsea 2-1 in Wembley", "2-1", 0, ""},
      {"after At it stays", {}, "Leeds 2-1 Hull City At Chelsea", "2-1", 0, ""},
      {"after lower-case at it goes",
       {},
       "Leeds 2-1 Hull City at Chelsea",
       "2-1",
       1,
       "Leeds vs Hull City"},
      {"after in inside a word",
       {},
       "Leeds 2-1 Real Club Spain Madrid",
       "2-1",
       1,
       "Leeds vs Real Club Spain"},
      {"statement starting with in", {}, "inLeeds 2-1 Hull", "2-1", 0, ""},
      {"name at position 3 after in", {}, "in Leeds 2-1 Hull", "2-1", 0, ""},
      {"name at position 3 after on", {}, "on Leeds 2-1 Hull", "2-1", 1, "Leeds vs Hull"},
      {"colons trimmed, other punctuation kept",
       {},
       "Leeds:: 2-1 Hull's!",
       "2-1",
       1,
       "Leeds vs Hull's!"},
      {"lone capital begins no name", {}, "A Leeds 2-1 Hull", "2-1", 1, "Leeds vs Hull"},
      {"capital inside a word", {}, "iLeeds 2-1 Hull", "2-1", 1, "Leeds vs Hull"},
      {"accented capital begins no name", {}, "\xC9toile 2-1 Lyon Nord", "2-1", 0, ""},
      {"stop word cut at its first occurrence",
       {"FC"},
       "FCLeedsFC 2-1 Hull",
       "2-1",
       1,
       "LeedsFC vs Hull"},
      {"duplicate stop word cuts twice",
       {"FC", "FC"},
       "FCLeedsFC 2-1 Hull",
       "2-1",
       1,
       "Leeds vs Hull"},
      {"cut makes a later stop word match", {"FC", "Leeds"}, "LeedsFC 2-1 Hull", "2-1", 0, ""},
      {"stop words in list order",
       {"The", "TheLeeds"},
       "TheLeeds 2-1 Hull",
       "2-1",
       1,
       "Leeds vs Hull"},
      {"stop words in the other order", {"TheLeeds", "The"}, "TheLeeds 2-1 Hull", "2-1", 0, ""},
      {"empty stop word", {""}, "Leeds 2-1 Hull", "2-1", 1, "Leeds vs Hull"},
      {"case matters", {"monday"}, "Monday 2-1 Hull", "2-1", 1, "Monday vs Hull"},
      {"spaces in a stop word", {" Town"}, "Leeds Town 2-1 Hull", "2-1", 1, "Leeds vs Hull"},
      {"name cut down to nothing", {"Leeds", "Hull"}, "Leeds Hull 2-1 York", "2-1", 0, ""},
      {"score copy trimmed",
       {},
       "Home side Leeds 2-0 Fulham as Smith scored twice in Yorkshire",
       ":2-0 \r\n",
       1,
       "Leeds vs Fulham"},
  };
  for (const auto& c : cases) {
    // Each case builds its own analysis from its own list, so nothing kept for one list reaches
    // another case.
    const ClauseAnalysis analysis(ListOf(c.stopWords));
    CString teams;
    EXPECT_EQ(ExtractTeams(analysis, c.statement, teams, CString(c.score)), c.found) << c.name;
    EXPECT_EQ(teams.View(), c.teams) << c.name;
  }
}

// Statements built from names that repeat, hide inside one another and hold stop words, short
// ones and ones long enough to be searched for all names at once, some with names longer than a
// short text: each must give what the step-by-step form gives.
std::string RandomStatement(std::mt19937& random, int pieces) {
  // Pieces without a trailing space, such as "Mc", "Ab" and "x", join the next piece into one
  // word. "FCLeeds" and "TheLeeds" hold stop words inside names, while "2-1 ", "1 - 1 " and "7:30
  // " give score-like text.
  static const std::vector<std::string> kPieces = {
      "Leeds ",
      "Hull ",
      "Leeds United ",
      "FC ",
      "FCLeeds ",
      "at ",
      "in ",
      "the ",
      "beat ",
      "Spain ",
      "New York Red ",
      "Bulls ",
      "A ",
      "Alpha ",
      "Beta ",
      "Gamma ",
      "Mc",
      " ",
      "  ",
      ":",
      "\t",
      "2-1 ",
      "1 - 1 ",
      "7:30 ",
      "x",
      "The ",
      "TheLeeds ",
      "Sunday ",
      "Sunday's ",
      "Ab",
      "Cd ",
  };
  std::string statement;
  for (int i = 0; i < pieces; ++i) {
    if (random() % 97 == 0) {
      statement += 'L';  // a name too long for the one-pass search
      // The count is 300 plus 0 to 49, so the name has 302 to 351 bytes including its space.
      statement.append(300 + random() % 50, 'e');
      statement += ' ';
    } else {
      statement += kPieces[random() % kPieces.size()];
    }
  }
  return statement;
}

// What the stop words made of a name is kept between statements, for the list that made it: two
// analyses with other lists, working in turn in one room, each keep to their own.
TEST(FindTeams, EachStopWordListKeepsToItsOwnNames) {
  // The three lists treat LeedsFC differently. One cuts FC and leaves Leeds, one drops the
  // candidate whole so that only Hull is left and there is no pair, and one leaves it as it is.
  const ClauseAnalysis cutting(ListOf({"FC"}));
  const ClauseAnalysis dropping(ListOf({"LeedsFC"}));
  const ClauseAnalysis none(ListOf({}));
  const std::string statement = "LeedsFC 2-1 Hull";
  const CString score("2-1");
  // One scratch is shared by all three analyses, so each must ignore what the others left in it.
  TeamScratch scratch;
  // Three rounds make each analysis meet the scratch after the others have used it, not only when
  // it is fresh.
  for (int round = 0; round < 3; ++round) {
    TeamNames teams;
    ASSERT_TRUE(cutting.FindTeams(statement, teams, score, scratch)) << round;
    EXPECT_EQ(TeamsText(teams).View(), "Leeds vs Hull") << round;
    EXPECT_FALSE(dropping.FindTeams(statement, teams, score, scratch)) << round;
    ASSERT_TRUE(none.FindTeams(statement, teams, score, scratch)) << round;
    EXPECT_EQ(TeamsText(teams).View(), "LeedsFC vs Hull") << round;
  }
}

TEST(FindTeams, ChoosesWhatTheStepByStepFormChooses) {
  const std::vector<std::vector<std::string>> lists = {
      {}, {"FC", "Leeds"}, {"The", "TheLeeds", "Sunday's", "Sunday", "", "FC", "FC", " "}};
  // A fixed seed makes every run build the same statements, so a failing statement can be
  // reproduced.
  std::mt19937 random(17);
  int found = 0;
  int longOnes = 0;
  for (int i = 0; i < 3000; ++i) {
    // Every tenth statement has 300 to 699 pieces; the others have 4 to 23.
    const int pieces = i % 10 == 0 ? 300 + static_cast<int>(random() % 400) : 4 + random() % 20;
    const std::string statement = RandomStatement(random, pieces);
    if (statement.size() > 2000) ++longOnes;
    const CStringArray stopWords = ListOf(lists[i % lists.size()]);
    const ClauseAnalysis analysis(stopWords);
    CString score;
    // Only statements with a score can be compared; the rest are skipped.
    if (!analysis.FindScore(statement, score)) continue;
    CString teams;
    CString literalTeams;
    const int result = ExtractTeams(analysis, statement, teams, score);
    // Both the return value and the teams text must match the reference built from the same stop
    // words.
    ASSERT_EQ(result, LiteralExtractTeams(statement, literalTeams, score, stopWords)) << statement;
    ASSERT_EQ(teams.View(), literalTeams.View()) << statement;
    found += result;
  }
  // These floors keep the comparison meaningful: many statements must yield teams, and more than
  // 200 must exceed 2000 bytes.
  EXPECT_GT(found, 1000);
  EXPECT_GT(longOnes, 200);
}

// `prefix`, then `count` times `byte`. (Built in place: GCC 12 warns wrongly about a literal
// added to a long temporary string.)
std::string Repeated(std::string prefix, std::size_t count, char byte) {
  prefix.append(count, byte);
  return prefix;
}

// Each of these took seconds, growing with the square of its length: a name or a score that
// repeats one byte made the searcher's tables that big, and a stop word was compared at every
// place of a candidate as far as its own length.
TEST(FindTeams, LongRepetitiveNamesScoresAndStopWordsTakeLinearTime) {
  // Sizes: longName is 160001 bytes, longCandidate 100001, and each of first, second and third
  // 3001.
  const std::string longName = Repeated("A", 160000, 'a');
  const std::string longCandidate = Repeated("E", 100000, 'e');
  const std::string digits(160000, '1');
  const std::string first = Repeated("A", 3000, 'a');
  const std::string second = Repeated("B", 3000, 'b');
  const std::string third = Repeated("C", 3000, 'c');
  // In "three long names" the stop word is 2001 b's; cut once from second ("B" plus 3000 b's), it
  // leaves "B" and 999 b's. The long stop word ends in x's, so it never occurs and the candidate
  // stays whole. In the digit case the score is the whole statement, so no teams are found.
  const TeamsCase cases[] = {
      {"one long name", {}, longName + " 2-1 Bb", "2-1", 1, longName + " vs Bb"},
      {"a long stop word",
       {Repeated("ee", 99998, 'x')},
       longCandidate + " 2-1 Bb",
       "2-1",
       1,
       longCandidate + " vs Bb"},
      {"digit runs around the dash", {}, digits + "-" + digits, digits + "-" + digits, 0, ""},
      {"three long names",
       {Repeated("b", 2000, 'b')},
       first + " and " + second + " drew 2-1 with " + third + " today",
       "2-1",
       1,
       Repeated("B", 999, 'b') + " vs " + third},
  };
  for (const auto& c : cases) {
    const CStringArray stopWords = ListOf(c.stopWords);
    const ClauseAnalysis analysis(stopWords);
    // The clock covers FindScore and ExtractTeams; the reference run below is checked but not
    // timed.
    const auto started = std::chrono::steady_clock::now();
    CString score;
    ASSERT_TRUE(analysis.FindScore(c.statement, score)) << c.name;
    EXPECT_EQ(score.View(), c.score) << c.name;
    CString teams;
    EXPECT_EQ(ExtractTeams(analysis, c.statement, teams, score), c.found) << c.name;
    EXPECT_EQ(teams.View(), c.teams) << c.name;
    // A gross bound only: they take milliseconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.name;
    // The reference must also give the expected answer, so the table is checked against both
    // forms.
    CString literalTeams;
    EXPECT_EQ(LiteralExtractTeams(c.statement, literalTeams, score, stopWords), c.found) << c.name;
    EXPECT_EQ(literalTeams.View(), c.teams) << c.name;
  }
}

}  // namespace
