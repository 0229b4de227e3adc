#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/tests/ResultStrings.h"

namespace {

// A cricket report: an innings total, a bowling figure and a series still running are no
// results; a finished series is one between the two countries.
TEST(ReadResults, ReadsOnlyAFinishedSeriesOfACricketReport) {
  const struct {
    std::string text;
    std::vector<std::string> results;
  } cases[] = {
      {"Wessex struggle\n\nWessex ended the day on 140-3 against Norland.\n"
       "Ardens are 2-0 down in the series after losing to Wessex.\n"
       "Norland lead the series 1-0 with two Tests to play.\n"
       "Ian Hale took 5-43 as Norland won.\n"
       "Ardens closed on 230-6, trailing Wessex by 112 runs.\n",
       {}},
      {"Wessex win series\n\nWessex won the series 2-1 after a draw with Norland.\n",
       {"Wessex vs Norland, 2-1, Wessex"}},
      {"Norland took the one-day series 3-2 against Ardens.", {"Norland vs Ardens, 3-2, Norland"}},
      {"Ardens clinched the series 3-0 against Wessex.", {"Ardens vs Wessex, 3-0, Ardens"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResultStrings(c.text, "Wessex\nArdens\nNorland\n"), c.results) << c.text;
  }
}

}  // namespace
