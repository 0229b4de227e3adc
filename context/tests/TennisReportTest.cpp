#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/ContextAnalysis.h"

// Whole made-up tennis reports as a news site writes them: a headline, then paragraphs that
// name players by nationality, seed and rank, and later stand for them by those words alone.

namespace {

// Each result as "winner beat loser (rule)", or "first v second drawn (rule)".
std::vector<std::string> Results(const std::string& text) {
  SideList sides;
  sides.AddLines("Britain\nSpain\nAustria\nGermany\nLyon\n");
  std::vector<std::string> results;
  ReadResults(text, sides, [&](const ContextResult& result) {
    const std::string rule(result.explanation.rule);
    if (result.outcome == GameOutcome::Draw) {
      results.push_back(result.firstTeam + " v " + result.secondTeam + " drawn (" + rule + ")");
      return;
    }
    const bool first = result.outcome == GameOutcome::FirstTeamWon;
    results.push_back((first ? result.firstTeam : result.secondTeam) + " beat " +
                      (first ? result.secondTeam : result.firstTeam) + " (" + rule + ")");
  });
  return results;
}

struct ReportCase {
  std::string text;
  std::vector<std::string> results;
};

TEST(TennisReport, ReadsEachMatchOfAReportByWhatItSaysOfThePlayers) {
  const ReportCase cases[] = {
      {"Ruiz reaches Halden semi-finals\n\n"
       "Spanish fifth seed Ana Ruiz beat Petra Vogel of Germany 6-4 6-4 on Monday.\n\n"
       "Ruiz will face Clara Lopez after the Spaniard ousted Nina Rossi 4-6 6-3 6-4.\n\n"
       "Russian Olga Petrova, the sixth seed, lost to Mia Kuhn 1-6,4-6.\n\n"
       "The Russian beat Lisa Ward 7-5 6-4 last week.\n\n"
       "She led 5-2 in the third set before rain stopped play.\n\n"
       "Ruiz leads their head-to-head 3-1 and has a 20-3 record this season.\n\n"
       "The winner takes home $250,000 and 500 ranking points.\n",
       {"Ana Ruiz beat Petra Vogel (win-verb)", "Ana Ruiz beat Nina Rossi (win-verb+description)",
        "Mia Kuhn beat Olga Petrova (loss-verb)",
        "Olga Petrova beat Lisa Ward (win-verb+description)"}},
      {"Weber wins in Lyon\n\n"
       "German Lars Weber came from a set down to beat Paul Moreno 3-6 6-3 6-4 in the Lyon "
       "final.\n\n"
       "The German saved three match points in a 6-3 6-4 win over Leo Kuhn on Saturday.\n\n"
       "Defending champion Luis Nagy beat the 17-year-old Piet Dekker 6-1 6-2.\n\n"
       "The defending champion was a 6-3 6-0 winner against Ravi Nair.\n\n"
       "Tom Hart was beaten 7-6 (7-2) 6-4 by the in-form Weber.\n",
       {"Lars Weber beat Paul Moreno (win-verb)",
        "Lars Weber beat Leo Kuhn (result-noun+description)",
        "Luis Nagy beat Piet Dekker (win-verb)",
        "Luis Nagy beat Ravi Nair (result-noun+description)",
        "Weber beat Tom Hart (passive-verb)"}},
      {"Davis Cup: Spain edge Britain\n\n"
       "Britain face Spain in the Davis Cup in Leeds.\n\n"
       "Spain lead 2-1 after the doubles on Saturday.\n\n"
       "Lars Hart gave Britain a 2-2 tie with a 6-3 6-4 6-2 win over Pablo Moreno.\n\n"
       "Britain lost the tie 3-2.\n",
       {"Lars Hart beat Pablo Moreno (result-noun)",
        "Spain beat Britain (loss-verb+article-opponent)"}},
  };
  for (const ReportCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(TennisReport, APronounStandsForOnePlayerOrForNone) {
  const ReportCase cases[] = {
      // The player the sentence before is about, never the country where the other is from.
      {"Kuhn into final\n\nMia Kuhn reached the final.\n\n"
       "Kuhn will face the eighth seed from Austria, who defeated Lin Wu 6-3 7-6 (7-4).\n\n"
       "She won 6-2 3-6 6-3 against Sara Blum in the semi-finals.\n",
       {"Kuhn beat Sara Blum (won-verb)"}},
      // One player is never a pair: after a pair's sentence "she" is not plain.
      {"Kuhn into final\n\nMia Kuhn reached the final.\n\n"
       "Tom and Ned Hale thrashed Leo Ruiz and Max Soto 6-0 6-3 in the doubles.\n\n"
       "She won 6-2 3-6 6-3 against Eva Marsh.\n",
       {"Tom and Ned Hale beat Leo Ruiz and Max Soto (win-verb)"}},
      {"Hale brothers win\n\nThe Hale brothers beat Leo Ruiz and Max Soto 6-4 6-4.\n\n"
       "He won 6-1 6-1 against Eva Marsh.\n\n"
       "Ana Ruiz and her partner Mia Soto beat Eva Stone and Tina Roth 6-2 6-2.\n\n"
       "Her 6-3 6-3 win over Ada Kuhn came next.\n",
       {"Hale brothers beat Leo Ruiz and Max Soto (win-verb)",
        "Ana Ruiz and her partner Mia Soto beat Eva Stone and Tina Roth (win-verb)"}},
      // A sentence that opens with a description is about the player it describes, and one
      // that names the player after it is about that player.
      {"Nagy wins\n\nLuis Nagy, the defending champion, is through.\n\n"
       "The defending champion beat Ravi Nair 6-3 6-0.\n\nHe then beat Ivo Kern 6-1 6-1.\n\n"
       "The sixth seed, Ada Roth, beat Eva Lund 6-2 6-2.\n\nShe then beat Mia Wu 6-0 6-0.\n",
       {"Luis Nagy beat Ravi Nair (win-verb+description)", "Luis Nagy beat Ivo Kern (win-verb)",
        "Ada Roth beat Eva Lund (win-verb)", "Ada Roth beat Mia Wu (win-verb)"}},
      // A pronoun after a singles sentence still stands for its player.
      {"Stone through\n\nEva Stone saw off Tina Roth.\n\n"
       "She went on to finish a 6-3 6-0 winner against Ana Cole.\n",
       {"Eva Stone beat Ana Cole (result-noun)"}},
  };
  for (const ReportCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(TennisReport, SetsLevelWhenAPlayerRetiredGoToTheOneTheSentenceSaysWon) {
  const ReportCase cases[] = {
      {"Petrova through\n\nOlga Petrova beat Ina Marx 6-1 4-6 ret.\n",
       {"Olga Petrova beat Ina Marx (win-verb)"}},
      {"Petrova through\n\nIna Marx lost to Olga Petrova 1-6 6-4 retired.\n",
       {"Olga Petrova beat Ina Marx (loss-verb)"}},
      // Level sets without a verb of who won say nothing of the winner.
      {"Petrova v Marx\n\nOlga Petrova 6-1 4-6 Ina Marx\n",
       {"Olga Petrova v Ina Marx drawn (bare-form)"}},
  };
  for (const ReportCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

// A result told without its score, which the sentence after it goes on about.
const std::string kKnockedOut = "Hart out\n\nTom Hart was knocked out by Ivo Marek.\n\n";

TEST(TennisReport, ADescriptionNoOneIsTiedToIsTheSideOfTheResultToldBeforeThatItsVerbAgreesWith) {
  const std::string through = "Ruiz through\n\nAna Ruiz beat Petra Vogel to reach the final.\n\n";
  const ReportCase cases[] = {
      {through + "The Belgian, seeded third, came through 6-4 6-2 in an hour.\n",
       {"Ana Ruiz beat Petra Vogel (told-description)"}},
      {through + "The Spaniard eased past her 6-1 6-2.\n",
       {"Ana Ruiz beat Petra Vogel (told-description)"}},
      {through + "The Austrian was beaten 6-4 6-4.\n",
       {"Ana Ruiz beat Petra Vogel (told-description)"}},
      {kKnockedOut + "The giant Croat won 7-6 (7-4) 6-3 to reach the last four.\n",
       {"Ivo Marek beat Tom Hart (told-description)"}},
      {kKnockedOut + "The big-serving American went down 7-6 6-3.\n",
       {"Ivo Marek beat Tom Hart (told-description)"}},
      // The article says the winner is of another nation than the verb's subject.
      {"Ruiz through\n\nSpanish fifth seed Ana Ruiz beat Petra Vogel to reach the final.\n\n"
       "The Russian won 6-4 6-2.\n",
       {}},
      // A set, another side in the sentence, a score told already, a sentence between.
      {through + "The Belgian won the first set 6-3.\n", {}},
      {through + "The Belgian led 4-2 in the first set.\n", {}},
      {through + "The Belgian came through 6-4 6-2 against Mia Kuhn.\n", {}},
      {"Ruiz through\n\nAna Ruiz beat Petra Vogel 6-1 6-1 in the semi-final.\n\n"
       "The Belgian came through 6-4 6-2 in the final.\n",
       {"Ana Ruiz beat Petra Vogel (win-verb)"}},
      {through + "Rain delayed the start by an hour.\n\nThe Belgian came through 6-4 6-2.\n", {}},
  };
  for (const ReportCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(TennisReport, APronounAfterAResultToldWithoutItsScoreIsTheSideTheSentenceBeforeWasAbout) {
  // The second semi-final, whose players are not the article's main sides.
  const std::string semis =
      "Ruiz and Kuhn reach final\n\nAna Ruiz beat Petra Vogel 6-4 6-2 in the first semi-final.\n\n";
  const ReportCase cases[] = {
      {semis + "Mia Kuhn beat Eva Lund to reach the final.\n\nShe came through 6-3 7-5.\n",
       {"Ana Ruiz beat Petra Vogel (win-verb)", "Mia Kuhn beat Eva Lund (told-pronoun)"}},
      {semis + "Eva Lund was beaten by Mia Kuhn.\n\nShe went down 3-6 5-7.\n",
       {"Ana Ruiz beat Petra Vogel (win-verb)", "Mia Kuhn beat Eva Lund (told-pronoun)"}},
      // The pronoun stands for the winner, whom the verb says lost; a doubles pair is no one
      // plain.
      {semis + "Mia Kuhn beat Eva Lund to reach the final.\n\nShe went down 3-6 5-7.\n",
       {"Ana Ruiz beat Petra Vogel (win-verb)"}},
      {semis + "Mia and Ada Kuhn beat Eva Lund and Ida Holm in the doubles.\n\n"
               "She came through 6-3 7-5.\n",
       {"Ana Ruiz beat Petra Vogel (win-verb)"}},
      // Where the main sides tell the opponent, the verb rules read it as before.
      {"Ruiz through\n\nAna Ruiz beat Petra Vogel to reach the final.\n\n"
       "She came through 6-4 6-2.\n",
       {"Ana Ruiz beat Petra Vogel (won-verb+article-opponent)"}},
  };
  for (const ReportCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(TennisReport, ASentenceThatOnlySaysHowTheMainMatchEndedGivesItsScore) {
  const std::string told = "Ruiz takes title\n\nAna Ruiz beat Petra Vogel in the final.\n\n";
  const ReportCase cases[] = {
      {told + "The match finished 6-4 6-2.\n", {"Ana Ruiz beat Petra Vogel (told-match-end)"}},
      {told + "The final score was 2-6 4-6.\n", {"Ana Ruiz beat Petra Vogel (told-match-end)"}},
      {"Ruiz takes title\n\nPetra Vogel lost to Ana Ruiz in the final.\n\n"
       "It ended 7-5 6-3 after two hours.\n",
       {"Ana Ruiz beat Petra Vogel (told-match-end)"}},
      // Another match than the article's, a running score, a sentence that names a side.
      {"Kuhn takes title\n\nMia Kuhn beat Eva Lund in the final.\n\n"
       "Ana Ruiz beat Petra Vogel in the semi-final.\n\nThe match finished 6-4 6-2.\n",
       {}},
      {told + "It was 4-2 in the first set when rain came.\n", {}},
      {told + "The match finished 6-4 6-2, Vogel said.\n", {}},
  };
  for (const ReportCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(TennisReport, TheirEarlierMeetingIsBetweenTheSidesTheSentenceBeforeSetAgainstEachOther) {
  const ReportCase cases[] = {
      {kKnockedOut + "Hart had won their only previous meeting 6-3 6-2 in 2003.\n",
       {"Hart beat Ivo Marek (earlier-meeting)"}},
      {kKnockedOut + "Marek lost their last meeting 6-4 6-4.\n",
       {"Tom Hart beat Marek (earlier-meeting)"}},
      // Not the article's main match: a later result of another score is still read as it.
      {kKnockedOut + "Hart had won their only previous meeting 6-3 6-2.\n\n"
                     "Marek won 7-6 6-3 on Tuesday.\n",
       {"Hart beat Ivo Marek (earlier-meeting)", "Marek beat Hart (won-verb+article-opponent)"}},
      // Two players who are not the article's main sides.
      {"Kuhn takes title\n\nMia Kuhn beat Eva Lund in the final.\n\n"
       "Ana Ruiz meets Petra Vogel next.\n\nRuiz won their last meeting 6-1 6-1.\n",
       {"Ruiz beat Petra Vogel (earlier-meeting)"}},
      // Whom the meeting was against is not plain.
      {"Ruiz in form\n\nAna Ruiz is in form.\n\nRuiz won their last meeting 6-1 6-1.\n", {}},
  };
  for (const ReportCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

}  // namespace
