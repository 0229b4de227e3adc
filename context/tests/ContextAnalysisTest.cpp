#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "context/ContextAnalysis.h"
#include "context/SentenceModel.h"
#include "context/Statement.h"
#include "context/tests/ResultStrings.h"

namespace {

// Each result as "first vs second, score, winner" ("draw" for none).
std::vector<std::string> Results(const std::string& text) {
  return ResultStrings(text, "Hullbury\nOxley Town\nArdens\nWessex\n");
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
      // A lone CR ends a line, as a line feed does.
      {"Ardens\r2-1\rWessex\rHullbury 1-0 Oxley Town\r", {"Hullbury vs Oxley Town, 1-0, Hullbury"}},
      {"Ardens 2-1\rWessex\r\nHullbury 1-0 Oxley Town\r\n",
       {"Hullbury vs Oxley Town, 1-0, Hullbury"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

// A capitalised run longer than any name is no side, so that no entry repeats it; one just
// within the bound still is.
TEST(ReadResults, NoSideHasANameLongerThanAnyRealOne) {
  std::string name;
  while (name.size() + 4 <= kMaxSideNameLength) name += name.empty() ? "Abcd" : " Abc";
  ASSERT_LE(name.size(), kMaxSideNameLength);
  const std::string tooLong = name + " Abcdef";
  EXPECT_EQ(Results(name + " beat Wessex 2-1."),
            std::vector<std::string>{name + " vs Wessex, 2-1, " + name});
  EXPECT_EQ(Results(tooLong + " beat Wessex 2-1."), std::vector<std::string>{});
  // Nor is it what a pronoun stands for.
  for (const std::string& result : Results(tooLong + " beat Wessex 2-1 and he beat Ardens 3-0.")) {
    EXPECT_EQ(result.find("Abcdef"), std::string::npos) << result;
  }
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

TEST(ReadResults, CutsTheStatementOfALongSentenceAroundItsScore) {
  std::string text = "Ardens beat Wessex 3-1";
  for (int i = 0; i < 100; ++i) text += " and Hullbury beat Oxley Town 2-0";
  text += ".";
  SideList sides;
  std::vector<std::string> statements;
  ReadResults(text, sides, [&](const ContextResult& result) {
    EXPECT_EQ(result.sentence, text);
    statements.emplace_back(result.statement);
  });
  ASSERT_EQ(statements.size(), 101u);
  EXPECT_TRUE(statements.front().starts_with("Ardens beat Wessex 3-1 and")) << statements.front();
  EXPECT_TRUE(statements.front().ends_with("...")) << statements.front();
  EXPECT_TRUE(statements.back().starts_with("...")) << statements.back();
  EXPECT_TRUE(statements.back().ends_with("Oxley Town 2-0.")) << statements.back();
  for (const std::string& statement : statements) EXPECT_LE(statement.size(), kMaxStatementLength);
}

TEST(ReadResults, TakesASetLineOfMoreSetsThanAMatchHasForNoScore) {
  const struct {
    int sets;
    std::size_t results;
  } cases[] = {{5, 1}, {6, 0}, {3000, 0}, {100000, 0}};
  for (const auto& c : cases) {
    std::string text = "Ruiz beat Soto";
    for (int i = 0; i < c.sets; ++i) text += " 6-3";
    text += ".";
    SideList sides;
    std::size_t results = 0;
    ReadResults(text, sides, [&](const ContextResult& result) {
      ++results;
      EXPECT_LE(result.statement.size(), kMaxStatementLength) << c.sets;
    });
    EXPECT_EQ(results, c.results) << c.sets;
  }
}

TEST(ReadResults, TellsItsProgressAfterEverySentenceAndWithinALongOne) {
  std::string text = "Ardens beat Wessex 3-1. It rained.\n\nHullbury 2-0 Oxley Town\n";
  const std::size_t shortPart = text.size();
  while (text.size() < shortPart + 300'000) text += "and then Tarn Rovers drew 1-1 with Ardens ";
  SideList sides;
  std::vector<std::size_t> told;
  ReadResults(
      text, sides, [](const ContextResult&) {},
      [&](std::size_t done) {
        told.push_back(done);
        return true;
      });
  ASSERT_FALSE(told.empty());
  // After each of the three short sentences, then at least every 64 KiB, up to the end.
  for (const std::size_t end : {std::size_t{23}, std::size_t{34}, shortPart - 1}) {
    EXPECT_NE(std::find(told.begin(), told.end(), end), told.end()) << end;
  }
  std::size_t before = 0;
  for (const std::size_t done : told) {
    EXPECT_GE(done, before);
    EXPECT_LE(done - before, 64u * 1024);
    before = done;
  }
  EXPECT_EQ(told.back(), text.size());
}

TEST(ReadResults, StopsAtOnceWhenTheProgressSaysSo) {
  std::string text = "Ardens beat Wessex 3-1. Hullbury 2-0 Oxley Town.\nWessex 1-1 Ardens\n";
  while (text.size() < 300'000) text += "and then Tarn Rovers drew 1-1 with Ardens ";
  SideList sides;
  struct StopCase {
    std::size_t stopAfter;  // calls that say go on
    std::size_t results;
  };
  for (const StopCase& c : {StopCase{0, 1}, StopCase{1, 2}, StopCase{2, 3}}) {
    std::size_t results = 0;
    std::size_t calls = 0;
    ReadResults(
        text, sides, [&](const ContextResult&) { ++results; },
        [&](std::size_t) { return calls++ < c.stopAfter; });
    EXPECT_EQ(results, c.results) << c.stopAfter;
    EXPECT_EQ(calls, c.stopAfter + 1) << "no call after the stop";
  }
  // Inside one long sentence too: stopping a third of the way gives a part of its results.
  std::size_t all = 0;
  ReadResults(text, sides, [&](const ContextResult&) { ++all; });
  std::size_t results = 0;
  ReadResults(
      text, sides, [&](const ContextResult&) { ++results; },
      [&](std::size_t done) { return done < 100'000; });
  EXPECT_GT(results, 3u);
  EXPECT_LT(results, all / 2);
}

// A gross guard only: each of these once took time growing with the square of its length, a
// minute or more for a sentence this long when read whole.
TEST(ReadResults, ReadsLongSentencesOfEveryCostlyShapeInLinearTime) {
  const char* const units[] = {
      "and he beat Tarn Rovers 2-1 ",
      "Wessex beat them 2-1 and ",
      "took a 2-1 win over Ardens and ",
      ", beating Ardens 2-1",
      "Hullbury drew 1-1 with Wessex and ",
      "Ardens 2-1 Oxley Town and ",
      "Hullbury met Ardens, losing 2-1 and ",
      "3-2 and ",
      "the Wessex side crushed 5-1 and ",
      "cut Ardens' winning margin to 3-2 ",
      "a 6-3 6-4 win over Ana Cole and her partner Ann Reed and the Hale sisters and ",
      "Ardens lost 1-0 at Anfield and ",
      "won the first leg 1-0 at Anfield and ",
      "Ardens beat Wessex. The Belgian came through 6-4 6-2. ",
      "Ardens beat Wessex. Ardens won their last meeting 2-1. ",
      "Ardens beat Wessex.\nThe match finished 2-1.\n",
  };
  SideList sides;
  sides.AddLines("Hullbury\nOxley Town\nArdens\nWessex\n");
  std::string longName;
  for (int i = 0; i < 50'000; ++i) longName += "Name" + std::to_string(i) + " ";
  for (const std::string& head : {std::string("Xq "), longName}) {
    for (const char* unit : units) {
      std::string text = head;
      while (text.size() < head.size() + 256 * 1024) text += unit;
      const auto start = std::chrono::steady_clock::now();
      std::size_t results = 0;
      ReadResults(text, sides, [&](const ContextResult&) { ++results; });
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      EXPECT_LT(took.count(), 10.0) << unit << " after " << head.substr(0, 10);
    }
  }
}

// Each result's teams and the rule that read it, as --explain names it.
// `moreSides` are lines of the side list after the usual ones.
std::vector<std::string> ExplainedResults(const std::string& text,
                                          const std::string& moreSides = {}) {
  SideList sides;
  sides.AddLines("Hullbury\nOxley Town\nArdens\nWessex\nNorland\n" + moreSides);
  std::vector<std::string> results;
  ReadResults(text, sides, [&](const ContextResult& result) {
    results.push_back(result.firstTeam + " vs " + result.secondTeam + ", " +
                      std::string(result.explanation.rule));
  });
  return results;
}

// Each result as its explanation has it: "rule: subject | opponent".
std::vector<std::string> Explanations(const std::string& text) {
  SideList sides;
  std::vector<std::string> explained;
  ReadResults(text, sides, [&](const ContextResult& result) {
    const GameExplanation& why = result.explanation;
    explained.push_back(std::string(why.rule) + ": " + std::string(why.subject) + " | " +
                        std::string(why.opponent));
  });
  return explained;
}

// The winner alone may come out right by chance: whom the rule took for its subject shows
// whether the headline was learnt and a passive read as one.
TEST(ReadResults, ExplainsWhomItsRuleSaidWonOrLost) {
  const TextCase cases[] = {
      // Only the headline says who the Russian is.
      {"Russian Orlova into final\n\nVera Orlova met Lena Holm in the semi-final on Friday.\n"
       "The Russian won 6-4 6-2.\n",
       {"won-verb+description+article-opponent: Orlova | Lena Holm"}},
      // A passive win verb: its subject lost, by a description or after a result told before.
      {"Holm out\n\nAustrian Lena Holm played Vera Orlova in the semi-final.\n"
       "The Austrian was beaten 6-4 6-4.\n",
       {"passive-verb+description+article-opponent: Lena Holm | Vera Orlova"}},
      {"Final\n\nAna Ruiz beat Eva Soto to reach the final.\nThe Austrian was defeated 6-4 6-4.\n",
       {"told-description: Eva Soto | Ana Ruiz"}},
      {"Final\n\nAna Ruiz beat Eva Soto to reach the final.\nThe Austrian defeated her 6-4 6-4.\n",
       {"told-description: Ana Ruiz | Eva Soto"}},
      // Only helpers and an aside stand between the description and the verb it is said of.
      {"Final\n\nAna Ruiz beat Eva Soto to reach the final.\nThe Austrian was happy and won 6-4 "
       "6-4.\n",
       {}},
      {"Final\n\nAna Ruiz beat Eva Soto to reach the final.\nThe Austrian crowd cheered as she "
       "won 6-4 6-4.\n",
       {"won-verb+article-opponent: Ana Ruiz | Eva Soto"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Explanations(c.text), c.results) << c.text;
}

TEST(ReadResults, ResolvesWhatTheArticleSaysOfASide) {
  const TextCase cases[] = {
      // A description stands for the side the article described so, here or before.
      {"Ruiz into final\n\nSpanish fifth seed Ana Ruiz beat Lena Holm 6-4 6-4.\n"
       "Ugo Kern will face Ivo Moser after the Spaniard ousted Rui Sousa 4-6 6-3 6-4.\n",
       {"Ana Ruiz vs Lena Holm, win-verb", "Ana Ruiz vs Rui Sousa, win-verb+description"}},
      {"Holm wins\n\nLena Holm, the eighth seed, beat Ada Roth 6-1 6-2.\n"
       "Ada Kuhn will face the eighth seed, who defeated Mia Wu 6-3 7-6 (7-4).\n",
       {"Lena Holm vs Ada Roth, win-verb", "Lena Holm vs Mia Wu, win-verb+relative-clause"}},
      {"Holm wins\n\nRussian Vera Orlova beat Lena Holm 6-1 6-1.\n"
       "Ada Kuhn went down 7-6 (7-4) 6-3 to the Russian.\n",
       {"Vera Orlova vs Lena Holm, win-verb", "Vera Orlova vs Ada Kuhn, loss-verb+description"}},
      // Words that open the sentence stand for the subject of its infinitive.
      {"Moser wins\n\nSwiss Ugo Moser reached the final.\n"
       "The Swiss needed an hour to beat Rui Sousa 6-3 6-2.\n",
       {"Ugo Moser vs Rui Sousa, win-verb+description"}},
      // The sentence read for what the next one's pronoun stands for tells the article too.
      {"Holm wins\n\nRussian Vera Orlova reached the final.\n"
       "The Russian beat Mia Wu 7-5 6-4.\n",
       {"Vera Orlova vs Mia Wu, win-verb+description"}},
      // The opening is learnt too: a side named after its nation is what its nation's word
      // stands for.
      {"Kiwis edge Wessex\n\nNew Zealand edged Wessex 20-18 on Saturday.\n"
       "Wessex were beaten 30-3 by the Kiwis last year.\n",
       {"New Zealand vs Wessex, win-verb", "New Zealand vs Wessex, passive-verb+description"}},
      // ... and so is one that a sentence without a score named before.
      {"Wessex news\n\nWessex are set.\nThey end the year by playing Switzerland at home.\n"
       "Wessex met the Swiss in May, losing 2-0 away.\n",
       {"Switzerland vs Wessex, meeting-clause+description"}},
      {"Wessex news\n\nWessex are set.\nWessex met the Swiss in May, losing 2-0 away.\n", {}},
      // A description the article gives no name for is left out, not guessed.
      {"Holm wins\n\nLena Holm played well.\nThe Russian beat Mia Wu 7-5 6-4.\n", {}},
      // The other side of a result that names one is the article's other main side.
      {"Hullbury edge Ardens\n\nHullbury met Ardens on Sunday.\nHullbury won 2-1.\n",
       {"Hullbury vs Ardens, won-verb+article-opponent"}},
      {"Hullbury edge Ardens\n\nHullbury met Ardens on Sunday.\nThey eventually lost 1-0.\n",
       {"Ardens vs Hullbury, loss-verb+article-opponent"}},
      {"Norland tour\n\nNorland play Wessex on Saturday.\n"
       "Jon Dale was a replacement in last week's 24-18 defeat to Wessex.\n",
       {"Wessex vs Norland, result-noun+article-owner"}},
      // "Hale's side" is not Hale: the side he owns is the article's other main side.
      {"Norland tour\n\nNorland play Wessex on Saturday.\n"
       "Jon Hale's side rallied to beat Wessex 6-0.\n",
       {"Norland vs Wessex, win-verb+article-opponent"}},
      {"Hale happy\n\nJon Hale was happy.\nJon Hale's side rallied to beat Kelso Rovers 6-0.\n",
       {}},
      {"Hale happy\n\nJon Hale was happy.\nHis side's 3-2 victory over Kelso Rovers pleased him.\n",
       {}},
      // A person's side is the one the article named them the boss or a player of.
      {"Hale happy\n\nNorland coach Jon Hale was happy.\nHale smiled.\n"
       "His side's 3-2 victory over Kelso Rovers pleased him.\n",
       {"Norland vs Kelso Rovers, result-noun+article-person-side"}},
      {"Hale happy\n\nNorland coach Jon Hale was happy.\n"
       "Jon Hale's team won 2-1 against Kelso Rovers.\n",
       {"Norland vs Kelso Rovers, won-verb+article-person-side"}},
      // A pronoun never stands for the side the sentence names as the opponent.
      {"Norland tour\n\nNorland play Wessex.\n"
       "It avenged the defeat to Wessex, where they lost 2-1 in the final.\n",
       {"Wessex vs Norland, loss-verb+article-opponent"}},
      // A pronoun never stands for the side it lost to.
      {"Norland tour\n\nNorland beat Wessex 45-6.\nThey were then trounced 45-6 by Norland.\n",
       {"Norland vs Wessex, win-verb", "Norland vs Wessex, passive-verb+article-opponent"}},
      // The side after "of" suffered a loss noun.
      {"Norland tour\n\nNorland play Wessex.\nIt was a 45-6 humiliation of Wessex.\n",
       {"Norland vs Wessex, result-noun+article-owner"}},
      // The side after "by" dealt a win noun; a month owns no result.
      {"Norland tour\n\nNorland play Wessex.\nJune's 51-15 hammering by Wessex still hurts.\n",
       {"Wessex vs Norland, result-noun+article-owner"}},
      // An opening participle is said of the name after its clause's comma.
      {"Norland tour\n\nNorland play Wessex.\nDespite losing 28-17, Wessex were happy.\n",
       {"Norland vs Wessex, loss-verb+article-opponent"}},
      {"Norland tour\n\nNorland play Wessex.\nHaving lost 17-28, Wessex were happy.\n",
       {"Wessex vs Norland, loss-verb+article-opponent"}},
      // A sentence naming a third known side leaves the opponent open.
      {"Hullbury edge Ardens\n\nHullbury met Ardens on Sunday.\n"
       "Wessex watched as Hullbury won 2-1.\n",
       {}},
      // Once the main match is read, a result of another score is another match.
      {"Ruiz into final\n\nAna Ruiz beat Petra Vogel 6-4 6-4.\nVogel eased through 6-1 6-2.\n"
       "Ruiz won 6-4 6-4.\n",
       {"Ana Ruiz vs Petra Vogel, win-verb", "Ruiz vs Petra Vogel, won-verb+article-opponent"}},
      // The first result of an article's one main side gives it its opponent, for that match
      // alone.
      {"Hullbury news\n\nHullbury are top.\nHullbury beat Ardens 2-1 on Sunday.\n"
       "Hullbury's 2-1 win lifted them.\nHullbury won 3-0 in May.\n",
       {"Hullbury vs Ardens, win-verb", "Hullbury vs Ardens, result-noun+article-opponent"}},
      {"Ruiz wins\n\nAna Ruiz is through.\nAna Ruiz beat Petra Vogel 6-3 6-2.\n"
       "Ruiz won 6-3 6-2 in an hour.\n",
       {"Ana Ruiz vs Petra Vogel, win-verb", "Ruiz vs Petra Vogel, won-verb+article-opponent"}},
      // Never a side of another kind: a known side's result against an unknown name makes no
      // main match, so a result of another score gets no opponent.
      {"Hullbury news\n\nHullbury are top.\nHullbury beat Kelso Rovers 2-1 on Sunday.\n"
       "Hullbury won 3-1.\n",
       {"Hullbury vs Kelso Rovers, win-verb"}},
      {"Hullbury news\n\nHullbury are top.\nHullbury beat Ardens 2-1 on Sunday.\n"
       "Hullbury won 3-1.\n",
       {"Hullbury vs Ardens, win-verb"}},
      // A side and a score read before restate that match, whatever the main sides.
      {"Final day\n\nUgo Kern and Ivo Moser won.\nLena Holm beat Mia Wu 7-5 6-2.\n"
       "Holm won 7-5 6-2 after a slow start.\n",
       {"Lena Holm vs Mia Wu, win-verb", "Holm vs Mia Wu, won-verb+article-restated"}},
      {"Final day\n\nUgo Kern and Ivo Moser won.\nLena Holm beat Mia Wu 6-1 6-2.\n"
       "Holm won 6-3 6-2 in the final.\nWu lost 6-1 6-2 to her.\n",
       {"Lena Holm vs Mia Wu, win-verb", "Lena Holm vs Wu, loss-verb+article-restated"}},
      // A passive with no side by whom was lost to the article's other main side, and so was
      // the match of a side named before its team word.
      {"Hullbury edge Ardens\n\nHullbury met Ardens on Sunday.\nArdens were swept 4-0.\n",
       {"Hullbury vs Ardens, passive-verb+article-opponent"}},
      {"Hullbury edge Ardens\n\nHullbury met Ardens on Sunday.\n"
       "He was part of the Ardens side crushed 5-1 at home.\n",
       {"Hullbury vs Ardens, passive-verb+article-opponent"}},
      {"Hullbury edge Ardens\n\nHullbury met Ardens on Sunday.\nWessex were swept 4-0.\n", {}},
      // A score after "and" restates the sides of the one before, even once the main match has
      // another score.
      {"Hullbury edge Ardens\n\nHullbury met Ardens on Sunday.\n"
       "Hullbury lost 2-1 in the Tests and 3-2 in the one-day games.\n",
       {"Ardens vs Hullbury, loss-verb+article-opponent",
        "Ardens vs Hullbury, coordinated-score+article-opponent"}},
      // A finished tie's winning margin, against the article's other main side.
      {"Wessex out\n\nWessex face Ardens in the cup.\nHale cut Ardens' winning margin to 3-2.\n",
       {"Ardens vs Wessex, winning-margin+article-opponent"}},
      // No two main sides, nothing supplied.
      {"Hullbury news\n\nHullbury won 2-1.\n", {}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ExplainedResults(c.text), c.results) << c.text;
}

TEST(ReadResults, ReadsTeamSportsFormsAgainstTheArticlesSides) {
  const TextCase cases[] = {
      // A pronoun after an opening clause is the side the sentence before was about, the one
      // after the clause's comma.
      {"Norland tour\n\nNorland play Wessex.\nDespite the rain, Wessex showed spirit.\n"
       "They were then trounced 45-6 by Ardens.\n",
       {"Ardens vs Wessex, passive-verb"}},
      {"Norland tour\n\nNorland play Wessex.\nWessex fell 28-17.\n"
       "Despite losing 28-17, Wessex showed spirit.\nThey were then trounced 45-6 by Ardens.\n",
       {"Norland vs Wessex, loss-verb+article-opponent",
        "Norland vs Wessex, loss-verb+article-opponent", "Ardens vs Wessex, passive-verb"}},
      // A participle after "after" is said of what the sentence is about.
      {"Norland v Wessex\n\nNorland play Wessex.\nNorland were happy after beating Wessex 2-0.\n",
       {"Norland vs Wessex, win-verb"}},
      {"Ardens news\n\nArdens are top.\nNorland played well.\n"
       "They were happy after beating Wessex 2-0.\n",
       {"Norland vs Wessex, win-verb"}},
      // Not in tennis, where it tells a set: the loss verb reads the sentence.
      {"Ruiz wins\n\nAna Ruiz beat Lena Holm.\nHolm lost to Ruiz after winning the first set "
       "6-3.\n",
       {"Ruiz vs Holm, loss-verb"}},
      // Once the main match is read, a leg of the tie is still against the other main side.
      {"Norland v Wessex\n\nNorland play Wessex.\nNorland beat Wessex 2-0.\n"
       "Norland won the first leg 3-1.\nNorland won 4-1 in May.\n",
       {"Norland vs Wessex, win-verb", "Norland vs Wessex, won-verb+article-opponent"}},
      // A level score drawn in a sentence that names no side is the main sides' match, unless
      // that match is read already with another score, or the article has no two main sides.
      {"Norland v Wessex\n\nNorland play Wessex.\nThe sides drew 1-1.\n",
       {"Norland vs Wessex, main-draw"}},
      {"Norland v Wessex\n\nNorland play Wessex.\nThe sides drew 2-1.\n", {}},
      {"Norland v Wessex\n\nNorland beat Wessex 2-1.\nThe sides drew 1-1 last year.\n",
       {"Norland vs Wessex, win-verb"}},
      {"Norland news\n\nNorland are top.\nThe sides drew 1-1.\n", {}},
      // A nickname is its side: the other main side of "the Kestrels" is that of Tarnby.
      {"Kestrels too good\n\nTarnby play Norland in June.\n"
       "June's 51-15 hammering by the Kestrels still hurts.\n",
       {"Kestrels vs Norland, result-noun+article-owner"}},
      // ... and a nickname of the other main side names no third side.
      {"Tarnby v Wessex\n\nTarnby play Wessex.\nWessex won 2-0, then thrashed the Kestrels.\n",
       {"Wessex vs Tarnby, won-verb+article-opponent"}},
      // A player beside a known side's result is of a side, not one: the side the article says
      // he is of, or no entry; an unknown name the article is about is still a side.
      {"Norland v Wessex\n\nNorland play Wessex.\nNorland beat Wessex 2-0.\n"
       "Brice was a replacement in last year's 24-18 defeat to Ardens.\n",
       {"Norland vs Wessex, win-verb"}},
      {"Norland v Wessex\n\nNorland coach Ian Brice is happy.\nNorland beat Wessex 2-0.\n"
       "Brice was a replacement in last year's 24-18 defeat to Ardens.\n",
       {"Norland vs Wessex, win-verb", "Ardens vs Norland, result-noun+article-person-side"}},
      {"Dunmore news\n\nDunmore are top.\nThe 24-18 defeat to Ardens hurt Dunmore.\n",
       {"Ardens vs Dunmore, result-noun"}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(ExplainedResults(c.text, "Tarnby\n  Kestrels\n"), c.results) << c.text;
  }
  // A nickname several sides share stands for the one of the article's two main sides that
  // has it, and for neither when both have it.
  const TextCase shared[] = {
      {"Tarnby v Wessex\n\nTarnby play Wessex.\nIt was a match which the Falcons won 1-0.\n",
       {"Falcons vs Wessex, won-verb+article-opponent"}},
      {"Tarnby v Dunmore\n\nTarnby play Dunmore.\nIt was a match which the Falcons won 1-0.\n", {}},
  };
  for (const TextCase& c : shared) {
    EXPECT_EQ(ExplainedResults(c.text, "Falcons\nTarnby\n  Falcons\nDunmore\n  Falcons\n"),
              c.results)
        << c.text;
  }
}

TEST(ReadResults, ReadsAKnownGroundAsItsHomeSideWhereTheArticleAllowsIt) {
  const TextCase cases[] = {
      {"Hullbury news\n\nHullbury are top.\nHullbury lost 1-0 at Anfield.\n",
       {"Liverpool vs Hullbury, loss-verb+ground"}},
      // A national stadium is the home nation's in a report of its match, and no one's in
      // one of a club's final.
      {"Scotland v Wessex\n\nScotland play Wessex.\nWessex won 24-19 at Murrayfield.\n",
       {"Wessex vs Scotland, won-verb+ground"}},
      {"Hullbury news\n\nHullbury are top.\nHullbury lost the final 20-10 at Twickenham.\n", {}},
      // At its own ground a side played someone else: the article's other main side.
      {"Chelsea v Norland\n\nChelsea play Norland.\nChelsea won 3-1 at Stamford Bridge.\n",
       {"Chelsea vs Norland, won-verb+article-opponent"}},
      {"Hullbury news\n\nHullbury are top.\nThey recalled Wednesday's 2-1 loss at the Nou Camp.\n",
       {"Barcelona vs Hullbury, result-noun+ground"}},
      // Where the article's two main sides do not hold the home side, the ground may be a
      // neutral one: the result is theirs, as any that names one of them.
      {"Hullbury edge Ardens\n\nHullbury met Ardens on Sunday.\n"
       "Hullbury lost 1-0 at the Millennium Stadium.\n",
       {"Ardens vs Hullbury, loss-verb+article-opponent"}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(ExplainedResults(c.text, "Chelsea\nScotland\n"), c.results) << c.text;
  }
}
}  // namespace

namespace {

// Each result as "rule beat: lost rule (decided by) "key word" subject | opponent; ...", read
// with the readings that lost traced or not.
std::vector<std::string> TracedResults(const std::string& text, bool traced = true) {
  SideList sides;
  sides.AddLines("Hullbury\nOxley Town\nArdens\nWessex\nNorland\n");
  std::vector<std::string> results;
  ReadResults(
      text, sides,
      [&](const ContextResult& result) {
        std::string line(result.explanation.rule);
        line += " beat:";
        for (const LostExplanation& lost : result.explanation.lost) {
          for (const std::string_view piece :
               {std::string_view(" "), lost.rule, std::string_view(" ("), lost.decidedBy,
                std::string_view(") \""), lost.keyWord, std::string_view("\" "), lost.subject,
                std::string_view(" | "), lost.opponent, std::string_view(";")}) {
            line += piece;
          }
        }
        results.push_back(line);
      },
      {}, traced);
  return results;
}

TEST(ReadResults, TracedNamesEachReadingThatLostAndWhatDecidedAgainstIt) {
  const TextCase cases[] = {
      // The noun stands nearer the score than the verb, which two rules read.
      {"Ardens held off Wessex for a 3-1 win on Sunday.",
       {"result-noun+article-opponent beat:"
        " draw-verb (nearer-key-word) \"held\" Ardens | Wessex;"
        " win-verb (nearer-key-word) \"held\" Ardens | Wessex;"}},
      // One key word read two ways: the higher priority wins.
      {"Ardens picked up a road win over Wessex, 3-1.",
       {"won-verb+article-opponent beat:"
        " trailing-result-noun (priority) \"win\" Ardens | Wessex;"}},
      {"Oxley Town, defeated 2-1 by Ardens, went down.",
       {"passive-verb beat: win-verb (priority) \"defeated\" Oxley Town | Ardens;"}},
      // A day is no side, and a side is not its own opponent.
      {"Ardens beat Wessex 3-1 Tuesday at Farley Park.",
       {"win-verb beat: bare-form (guard:not-a-side) \"3-1\" Wessex | Tuesday;"}},
      {"Hullbury beat Ardens, and Ardens 3-1 Ardens.",
       {"win-verb beat: bare-form (guard:one-side) \"3-1\" Ardens | Ardens;"}},
      // Each score of a sentence has readings of its own.
      {"Ardens beat Wessex 2-0, and Hullbury 2-0 Norland as Smith scored twice.",
       {"win-verb beat:", "bare-form beat: win-verb (nearer-key-word) \"beat\" Ardens | Wessex;"}},
      {"Wessex lost 11-9 to Ardens.", {"loss-verb beat:"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TracedResults(c.text), c.results) << c.text;
    // Untraced, the same results keep none of them.
    std::vector<std::string> untraced(c.results.size());
    for (std::size_t i = 0; i < untraced.size(); ++i) {
      untraced[i] = c.results[i].substr(0, c.results[i].find(':') + 1);
    }
    EXPECT_EQ(TracedResults(c.text, false), untraced) << c.text;
  }
}

}  // namespace
