/*
 * Runs FindTeams with the stop-word list delivered beside the programs, read from
 * DELIVERED_STOP_WORDS, and checks the team text it gives. One test passes real club, country and
 * player names around a score in both orders. One checks statements whose extra words must be cut,
 * and one checks that words beginning with a listed entry leave nothing behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ClauseAnalysis.h"
#include "engine/StopWordList.h"

// The list that ships beside the programs. Every entry is cut out of any candidate that holds
// it, so these tests guard the names it must leave alone as well as the words it must remove.
namespace {

class DeliveredStopWords : public testing::Test {
 protected:
  // Setup stops when the file is missing or was read only in part, so the cases never run against
  // a short list.
  void SetUp() override {
    LoadedStopWords loaded = LoadStopWordFile(DELIVERED_STOP_WORDS);
    ASSERT_EQ(loaded.outcome, StopWordsLoad::Loaded);
    ASSERT_TRUE(loaded.messages.empty());
    // The analysis is rebuilt from the loaded words for each test.
    m_analysis = ClauseAnalysis(loaded.words);
  }

  // "(none)" stands for FindTeams finding no pair, so expected values can say so as plain text.
  std::string Teams(const std::string& statement, const std::string& score) const {
    TeamNames teams;
    if (!m_analysis.FindTeams(statement, teams, CString(score))) return "(none)";
    return std::string(TeamsText(teams).View());
  }

  ClauseAnalysis m_analysis;
};

// A name comes back whole only if no entry of the list occurs anywhere in it.
TEST_F(DeliveredStopWords, LeavesTeamNamesWhole) {
  const char* const names[] = {
      "Hearts",
      "Inter Milan",
      "Aston Villa",
      "Partick Thistle",
      "Sheffield United",
      "Hereford",
      "Anderlecht",
      "Italy",
      "Sweden",
      "Germany",
      "Czech Republic",
      "Croatia",
      "Scotland",
      "Serbia",
      "Switzerland",
      "Australia",
      "Real Madrid",
      "Barcelona",
      "Celtic",
      "West Ham",
      "Werder Bremen",
      "Queens Park Rangers",
      "Nottingham Forest",
      "Tottenham",
      "London Irish",
      "Leicester Tigers",
      "Stade Francais",

      "Andy Roddick",
      "Tim Henman",
      "Kathy Butler",
      "Ben Thatcher",
      "Emilio Butragueno",
      "Justine Henin-Hardenne",
      "Lleyton Hewitt",
  };
  // Each name is tried first, with the score after it, and last, after "lost 1-2 to". Either way
  // it must come back whole, with Hull as the other side.
  for (const std::string name : names) {
    EXPECT_EQ(Teams(name + " 2-1 Hull", "2-1"), name + " vs Hull") << name;
    EXPECT_EQ(Teams("Hull lost 1-2 to " + name, "1-2"), "Hull vs " + name) << name;
  }
}

TEST_F(DeliveredStopWords, RemovesWordsThatNameNoSide) {
  const struct {
    const char* kind;
    const char* statement;
    const char* score;
    const char* teams;
  } cases[] = {
      {"competition", "Boro's 2-1 Uefa Cup win over Graz AK", "2-1", "Boro vs Graz AK"},
      {"competition after a country's possessive", "England's 19-13 Six Nations loss to Ireland",
       "19-13", "England vs Ireland"},
      {"competition joined to a country's possessive",
       "Wales defeated Scotland's Six Nations side 2-1", "2-1", "Wales vs Scotland"},
      {"event", "Safin won the Australian Open final 6-4 against Hewitt", "6-4", "Safin vs Hewitt"},
      {"venue", "Chelsea lost 2-1 to Barcelona at the Nou Camp", "2-1", "Chelsea vs Barcelona"},
      {"sentence word", "Top seed Roger Federer defeated Andre Agassi 6-3", "6-3",
       "Roger Federer vs Andre Agassi"},
      {"nationality in front of a name",
       "American Andy Roddick defeated Swede Thomas Johansson 6-4", "6-4",
       "Andy Roddick vs Thomas Johansson"},
      {"bare nationality word", "The Croatian defeated Tim Henman 6-3", "6-3", "(none)"},
      {"country's possessive in front of a name",
       "France's Amelie Mauresmo defeated Russia's Elena Dementieva 6-4", "6-4",
       "Amelie Mauresmo vs Elena Dementieva"},
      {"possessive", "Real Madrid's 4-0 win over Espanyol", "4-0", "Real Madrid vs Espanyol"},
      {"bracket left by a cut", "They played Belgium (Egypt won 4-0 on Wednesday)", "4-0",
       "Belgium vs Egypt"},
  };
  // Each case names its kind, so a failure shows which sort of word the list missed or cut
  // wrongly.
  for (const auto& c : cases) EXPECT_EQ(Teams(c.statement, c.score), c.teams) << c.kind;
}

// An entry that is the start of a longer word would leave the rest of it behind as a name
// ("Spaniards" once became "s"): the longer word is listed first, or the entry ends in a space.
TEST_F(DeliveredStopWords, LeavesNoPartOfAWordBehind) {
  // The word column only labels the case; every statement is read with the score 2-1.
  const struct {
    const char* word;
    const char* statement;
    const char* teams;
  } cases[] = {
      {"Spaniards", "The Spaniards lost 2-3 to the Bryans", "(none)"},
      {"Americans", "Americans beat Europe 2-1", "(none)"},
      {"Australians", "Australians took a 2-1 lead over Henman", "(none)"},
      {"Europeans", "Leeds 2-1 Hull a week before the Europeans", "Leeds vs Hull"},
      {"Worlds", "Leeds 2-1 Hull a week before the Worlds", "Leeds vs Hull"},
      {"Within", "Within minutes Leeds led Hull 2-1", "Leeds vs Hull"},
      {"Without", "Without Smith Leeds lost 2-1 to Hull", "Smith Leeds vs Hull"},
      {"Testers", "Testers saw Leeds win 2-1 against Hull", "Leeds vs Hull"},
      {"AAAs Championships", "Gardener won 2-1 over Lewis at the AAAs Championships",
       "Gardener vs Lewis"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Teams(c.statement, "2-1"), c.teams) << c.word;
  }
}

}  // namespace
