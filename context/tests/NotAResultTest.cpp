/*
 * Checks IsNotAResult, which decides whether the first score-like token of a sentence is something
 * other than a match result. Such figures include years, date ranges, ages, odds, cricket totals,
 * running or part-game scores, records and conditional outcomes. Each sentence is wrapped in a
 * SentenceModel built with an empty SideList. FirstScore locates the token, and the verdict is
 * compared with the expected flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/NotAResult.h"

namespace {

struct FigureCase {
  std::string sentence;
  bool notAResult;
};

// The first score token of the sentence.
std::size_t FirstScore(const SentenceModel& model) {
  for (std::size_t i = 0; i < model.Size(); ++i) {
    if (model.IsScore(i)) return i;
  }
  ADD_FAILURE() << "no score in: " << model.Text();
  return 0;
}

TEST(IsNotAResult, TellsYearsDatesMeasuresChancesAndRunningScoresFromResults) {
  // No side names are supplied, so every verdict rests on the wording around the figure, not on
  // recognising the teams.
  const SideList sides;
  const FigureCase cases[] = {
      {"He coached Dunmore between 1971-75 with success.", true},
      {"The 2003-04 season was his best.", true},
      {"The trials take place on 9-10 June in Ardens.", true},
      {"Entries close on the 3-4 of May.", true},
      {"Boys aged 12-14 may enter.", true},
      {"Hullbury are 5-2 favourites with the bookmakers.", true},
      {"It is 50-50 whether he plays.", true},
      {"Hullbury closed on 253-6 at stumps.", true},
      {"The finals are on June 4-5 in Ardens.", true},
      {"June's 51-15 hammering by Ardens still hurts.", false},
      {"Oxley Town are 33-1 outsiders.", true},
      {"Carter made it 3-0 before the break.", true},
      {"Oxley were 2-1 down at the interval.", true},
      {"Hullbury took a 2-0 lead into the break.", true},
      {"Oxley pulled it back to 3-2 late on.", true},
      {"Reyes cut Oxley's winning margin to 3-2 on Sunday.", false},
      {"Ruiz holds a 12-3 edge over Soto.", true},
      {"Ruiz has a 20-3 record on clay this year.", true},
      {"Ruiz leads the 3-1 head-to-head with Soto.", true},
      {"If we lose 2-0 at home we are out.", true},
      {"They stay up unless Ardens lose 3-0 at home.", true},
      // A figure too long to be a score is as large as any year.
      {"Hullbury beat Oxley 99999999999999999999-1 on Sunday.", true},
      {"Hullbury beat Oxley 1-99999999999999999999 on Sunday.", true},
      // Results, however they are written.
      {"Hullbury beat Oxley 2-1 on Sunday.", false},
      {"Dunmore 0-0 Ardens", false},
      {"Reyes won 6-4 6-3 in the final.", false},
      {"Wessex claimed a 24-19 victory over Tarn.", false},
      {"The 1-1 draw at Oxley suited both.", false},
  };
  for (const FigureCase& c : cases) {
    const SentenceModel model(c.sentence, sides);
    // The sentence is streamed with any failure so a mismatch names the case that caused it.
    EXPECT_EQ(IsNotAResult(model, FirstScore(model)), c.notAResult) << c.sentence;
  }
}

// Part-game figures (a run, a quarter, a half, shooting or rebound counts) are not results. The
// same wording is still a result when it only describes the round, a run ended by the result, or
// context around a result.
TEST(IsNotAResult, TellsRunsQuartersHalvesShootingAndCountsFromResults) {
  const SideList sides;
  const struct {
    std::string sentence;
    bool notAResult;
  } cases[] = {
      {"Hull went on a 12-2 run in the second.", true},
      {"The Lions outscored the Hawks 31-18 in the third.", true},
      {"Hull out-scoring the Lions 33-18 won it.", true},
      {"Hull won the third quarter 29-20.", true},
      {"Leeds led 29-20 in the fourth quarter.", true},
      {"Cole hit five of his shots (5-9 FG).", true},
      {"The Lions faced a 58-49 halftime deficit.", true},
      {"Hull won the rebounding battle, 50-38.", true},
      // Results: a round of a cup, a run that the result ended, a half-time row in the owner's
      // game.
      {"Leeds beat Hull 2-1 in the third round.", false},
      {"Leeds beat Hull 2-1 to end their losing run.", false},
      {"They spoke of a half-time row during Leeds' 2-1 win over Hull.", false},
      {"Hull beat Leeds by a score of 95-88.", false},
      {"Rain fell through the second half, a 2-1 win for Leeds over Hull.", false},
      // Extra innings end a game.
      {"Hull beat Leeds 7-3 in the 10th inning.", false},
  };
  for (const auto& c : cases) {
    const SentenceModel model(c.sentence, sides);
    EXPECT_EQ(IsNotAResult(model, FirstScore(model)), c.notAResult) << c.sentence;
  }
}

}  // namespace
