#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/ContextAnalysis.h"

namespace {

// Each result as "first vs second, score, winner" ("draw" for none).
std::vector<std::string> Results(const std::string& text) {
  SideList sides;
  sides.AddLines("Hullbury\nOxley Town\nArdens\nWessex\n");
  std::vector<std::string> results;
  ReadResults(text, sides, [&](const ContextResult& result) {
    std::string winner = "draw";
    if (result.outcome == GameOutcome::FirstTeamWon) winner = result.firstTeam;
    if (result.outcome == GameOutcome::SecondTeamWon) winner = result.secondTeam;
    results.push_back(result.firstTeam + " vs " + result.secondTeam + ", " +
                      std::string(result.score) + ", " + winner);
  });
  return results;
}

struct TextCase {
  std::string text;
  std::vector<std::string> results;
};

TEST(ReadResults, GivesTheFirstNumberToItsSideAndTheWinnerFromTheVerb) {
  const TextCase cases[] = {
      {"Hullbury 2-1 Oxley Town\n", {"Hullbury vs Oxley Town, 2-1, Hullbury"}},
      {"Ardens 0-3 Wessex\n", {"Ardens vs Wessex, 0-3, Wessex"}},
      // The loser is named first, yet the larger number is the winner's.
      {"Wessex lost 11-9 to Ardens.", {"Ardens vs Wessex, 11-9, Ardens"}},
      {"Hullbury were beaten 2-1 by Oxley Town.", {"Oxley Town vs Hullbury, 2-1, Oxley Town"}},
      // Written from the home side's view: the winner's number comes second.
      {"Oxley Town defeated Hullbury 0-1 in the replay.",
       {"Hullbury vs Oxley Town, 0-1, Oxley Town"}},
      {"Ardens drew 2-2 with Wessex.", {"Ardens vs Wessex, 2-2, draw"}},
      // A figure too long to hold still outweighs a smaller one.
      {"Wessex lost 12-99999999999999999999 to Ardens.",
       {"Wessex vs Ardens, 12-99999999999999999999, Ardens"}},
      {"Ardens 1\xE2\x80\x93"
       "3 Wessex\n",
       {"Ardens vs Wessex, 1\xE2\x80\x93"
        "3, Wessex"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(ReadResults, ReadsATennisSetLineAsOneMatchWonOnSets) {
  const TextCase cases[] = {
      {"Marco Reyes beat Lars Berg 6-3 3-6 7-6 (7-2).",
       {"Marco Reyes vs Lars Berg, 6-3 3-6 7-6 (7-2), Marco Reyes"}},
      // A loser's sentence still gives the sets from the winner's side.
      {"Lars Berg lost 6-4 6-2 to Marco Reyes.",
       {"Marco Reyes vs Lars Berg, 6-4 6-2, Marco Reyes"}},
      // The subject left out is the player the sentence before was about.
      {"Marco Reyes was in form in Rome. He beat Lars Berg 6-1 6-2 in the quarter-finals.",
       {"Marco Reyes vs Lars Berg, 6-1 6-2, Marco Reyes"}},
      // Across a line end, and past a sentence that is itself about "He".
      {"Marco Reyes was in form.\nHe rested on Monday. He beat Lars Berg 6-1 6-2.",
       {"Marco Reyes vs Lars Berg, 6-1 6-2, Marco Reyes"}},
      // The latest side named before is the one meant.
      {"Tim Cole lost early. Marco Reyes won easily.\nHe beat Lars Berg 6-1 6-2.",
       {"Marco Reyes vs Lars Berg, 6-1 6-2, Marco Reyes"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(ReadResults, LeavesOutWhatIsNoResultAndWhatNamesNoTwoSides) {
  const TextCase cases[] = {
      {"The 2004-05 season starts on 5-6 August for Hullbury and Ardens.", {}},
      {"Carter made it 2-0 for Hullbury against Ardens.", {}},
      {"Hullbury won 1-0 at home.", {}},
      {"Oxley Town lost 2-1 at Whitmoor Park.", {}},
      // A figure too long to hold is as large as a year.
      {"Hullbury beat Ardens 99999999999999999999-1.", {}},
      // Two results in one sentence are two entries, in order.
      {"Hullbury beat Ardens 2-0 and Wessex drew 1-1 with Oxley Town.",
       {"Hullbury vs Ardens, 2-0, Hullbury", "Wessex vs Oxley Town, 1-1, draw"}},
      // A participle after "and" is said of the clause's subject too.
      {"Hullbury have played twice, drawing 1-1 at Kelso and losing 2-0 to Wessex.",
       {"Hullbury vs Kelso, 1-1, draw", "Wessex vs Hullbury, 2-0, Wessex"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(ReadResults, TheStatementIsTheWholeSentence) {
  const std::string text = "Cold night. On Friday, Ardens beat Wessex 3-1, with two late goals.";
  SideList sides;
  std::vector<std::string> statements;
  ReadResults(text, sides,
              [&](const ContextResult& result) { statements.emplace_back(result.sentence); });
  EXPECT_EQ(statements,
            std::vector<std::string>{"On Friday, Ardens beat Wessex 3-1, with two late goals."});
}

}  // namespace
