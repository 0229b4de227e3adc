/*
 * Runs the same team cases as the FindTeams test, but through CResultorEngine with a FakeOwner as
 * its owner. It fills the engine's stop-word list directly, calls its ExtractTeams, and then
 * checks the engine's CountSpaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeOwner.h"
#include "ResultorEngine.h"

namespace {

// found is the expected return, 1 or 0. teams is the expected text, which is empty when found is
// 0.
struct TeamsCase {
  const char* name;
  std::vector<std::string> stopWords;
  std::string statement;
  std::string score;
  int found;
  std::string teams;
};

TEST(ExtractTeams, ChoosesTwoNamesFromTheCandidates) {
  // In "cut makes a later stop word match", cutting FC from LeedsFC leaves Leeds; that equals the
  // next entry and is dropped, so only Hull remains. In "duplicate stop word cuts twice", each FC
  // entry cuts its own first occurrence: FCLeedsFC becomes LeedsFC, then Leeds.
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
  // Each case gets a new owner and engine, so stop words from one case never reach the next.
  for (const auto& c : cases) {
    FakeOwner owner;
    CResultorEngine engine(owner);
    // Stop words go straight into the engine's m_stopWords in list order, including duplicates and
    // empty ones.
    for (const auto& word : c.stopWords) engine.m_stopWords.Add(CString(word));
    CString teams;
    // The case name is streamed with each failure, since one test holds every case.
    EXPECT_EQ(engine.ExtractTeams(c.statement, teams, CString(c.score)), c.found)
        << c.name;
    // The bytes are compared exactly, so a doubled space such as "Alpha  Gamma" must match as
    // well.
    EXPECT_EQ(teams.View(), c.teams) << c.name;
  }
}

// Only ' ' counts, so tabs and newlines, as in "a\tb\nc", give 0.
TEST(CountSpaces, CountsOnlyTheSpaceCharacter) {
  const struct {
    const char* text;
    int spaces;
  } cases[] = {{"", 0}, {" ", 1}, {"  ", 2}, {"a b ", 2}, {"a\tb\nc", 0}, {"Leeds and Hull ", 3}};
  // A const engine is enough, because CountSpaces is called as a const member.
  FakeOwner owner;
  const CResultorEngine engine(owner);
  for (const auto& c : cases) EXPECT_EQ(engine.CountSpaces(c.text), c.spaces) << c.text;
}

}  // namespace
