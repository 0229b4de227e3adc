#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/tests/ResultStrings.h"

namespace {

struct TextCase {
  std::string text;
  std::vector<std::string> results;
};

// Each score is read from the clause that holds it.
TEST(ReadResults, ReadsEachScoreByTheClauseThatHoldsIt) {
  const TextCase cases[] = {
      // A verb after "and" shares the subject of the verb before it.
      {"Leeds beat Hull 2-1 and lost 3-0 to York.",
       {"Leeds vs Hull, 2-1, Leeds", "York vs Leeds, 3-0, York"}},
      {"Leeds were beaten 3-0 by York and drew 1-1 with Hull.",
       {"York vs Leeds, 3-0, York", "Leeds vs Hull, 1-1, draw"}},
      // An aside that holds a result of its own is a clause apart.
      {"Leeds, beaten 3-0 by York, beat Hull 2-1.",
       {"York vs Leeds, 3-0, York", "Leeds vs Hull, 2-1, Leeds"}},
      // An aside without a score still stands between a name and its verb.
      {"Leeds, York's neighbours, beat Hull 2-1.", {"Leeds vs Hull, 2-1, Leeds"}},
      // The half-time score stays unreported.
      {"Munster beat Leinster 21-19 after trailing 10-6 at half-time.",
       {"Munster vs Leinster, 21-19, Munster"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ResultStrings(c.text, ""), c.results) << c.text;
}

TEST(ReadResults, GivesAResultToTheSideItIsGivenTo) {
  const TextCase cases[] = {
      {"Tom Cole's double capped a three-run eighth inning and gave the Hull Hawks a 6-4 victory "
       "over the Lions on Tuesday night.",
       {"Hull Hawks vs Lions, 6-4, Hull Hawks"}},
      {"Hale's goal earned Leeds a 2-1 win over Hull.", {"Leeds vs Hull, 2-1, Leeds"}},
      // The subject of the clause that holds the result owns it, not a side it names after a
      // preposition, nor the player of the clause before.
      {"Tom Cole hit a two-run homer in the ninth inning as the Hull Hawks moved six games ahead "
       "of Leeds with a 7-3 win over the Lions.",
       {"Hull Hawks vs Lions, 7-3, Hull Hawks"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ResultStrings(c.text, ""), c.results) << c.text;
}

TEST(ReadResults, ReadsANameJoinedByAnAmpersand) {
  const TextCase cases[] = {
      {"Brighton & Hove Albion beat Crystal Palace 1-0.",
       {"Brighton & Hove Albion vs Crystal Palace, 1-0, Brighton & Hove Albion"}},
  };
  // Crystal Palace is a ground too: as a side it is listed.
  for (const TextCase& c : cases) {
    EXPECT_EQ(ResultStrings(c.text, "Crystal Palace\n"), c.results) << c.text;
  }
}

TEST(ReadResults, ReadsTheBareFormOfQuotedAndPossessiveNames) {
  const TextCase cases[] = {
      {"\"York\" 0-0 Bury", {"York vs Bury, 0-0, draw"}},
      {"Real Madrid's 3-1 Barcelona", {"Real Madrid vs Barcelona, 3-1, Real Madrid"}},
      // A possessive before a noun of a result is the noun's owner.
      {"Arsenal's 5-1 Champions League win over Hull", {"Arsenal vs Hull, 5-1, Arsenal"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ResultStrings(c.text, ""), c.results) << c.text;
}

TEST(ReadResults, GivesAResultNounToTheSideItIsForPastAVerb) {
  const TextCase cases[] = {
      {"Wales met Fiji in Cardiff on Saturday. A heavy 40-3 defeat followed for Fiji.",
       {"Wales vs Fiji, 40-3, Wales"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ResultStrings(c.text, ""), c.results) << c.text;
}

}  // namespace
