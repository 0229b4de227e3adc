#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/ArticleModel.h"
#include "context/tests/ResultStrings.h"

namespace {

constexpr std::string_view kSides = "Wessex\nArdens\nEngland\n";

TEST(ArticleModel, TheHostIsTheMainSideTheOpeningSaysPlayedAtHome) {
  struct Case {
    std::string text;
    std::string host;  // "-" for none
  };
  const Case cases[] = {
      {"Ardens win\n\nWessex hosted Ardens on Saturday.\n", "Wessex"},
      {"Ardens win\n\nArdens visited Wessex on Saturday.\n", "Wessex"},
      // A fixture is written with the home side first.
      {"Wessex v Ardens\n\nNo tries were scored.\n", "Wessex"},
      {"Ardens win\n\nWessex met Ardens on Saturday.\n", "Wessex"},
      // A known ground says it over the order of the names.
      {"Ardens win\n\nArdens met England at Twickenham on Saturday.\n", "England"},
      // Whoever beat whom says nothing of where.
      {"Wessex edge Ardens\n\nWessex beat Ardens on Saturday.\n", "-"},
      // A home side that is no main side is no host.
      {"Ardens win\n\nArdens met Wessex at Twickenham.\n", "-"},
  };
  SideList sides;
  sides.AddLines(kSides);
  for (const Case& c : cases) {
    ArticleModel article(sides);
    article.ReadOpening(c.text);
    const auto host = article.Host();
    EXPECT_EQ(host ? std::string(host->name) : "-", c.host) << c.text;
  }
}

struct TextCase {
  std::string text;
  std::vector<std::string> results;
};

TEST(ReadResults, TheHostsAndTheVisitorsAreTheArticlesSides) {
  const TextCase cases[] = {
      {"Wessex met Ardens on Saturday. The visitors suffered a heavy 40-3 defeat.",
       {"Wessex vs Ardens, 40-3, Wessex"}},
      {"Wessex hosted Ardens on Saturday. The hosts slumped to a 40-3 defeat.",
       {"Ardens vs Wessex, 40-3, Ardens"}},
      {"Ardens visited Wessex on Saturday. The tourists crashed to a 40-3 defeat.",
       {"Wessex vs Ardens, 40-3, Wessex"}},
      {"Ardens met England at Twickenham. The hosts endured a 40-3 defeat.",
       {"Ardens vs England, 40-3, Ardens"}},
      {"Wessex hosted Ardens on Saturday. The visitors won 40-3.",
       {"Ardens vs Wessex, 40-3, Ardens"}},
      // A team word after the word that says where it played.
      {"Wessex v Ardens\n\nArdens travel to Wessex on Sunday.\nThe home side won 2-0.\n",
       {"Wessex vs Ardens, 2-0, Wessex"}},
      {"Wessex v Ardens\n\nArdens travel to Wessex on Sunday.\nThe away side lost 3-1.\n",
       {"Wessex vs Ardens, 3-1, Wessex"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ResultStrings(c.text, kSides), c.results) << c.text;
}

// The subject of "suffered", "endured", "slumped to", "crashed to" owns the result noun after
// it, past a clause before it that names a player.
TEST(ReadResults, TheSideThatSufferedAResultNounOwnsIt) {
  const TextCase cases[] = {
      {"Wessex v Ardens\n\nWessex met Ardens on Saturday.\nAfter a bright start by Ian Hale, "
       "the visitors crashed to a 40-3 defeat.\n",
       {"Wessex vs Ardens, 40-3, Wessex"}},
      {"Wessex v Ardens\n\nWessex met Ardens on Saturday.\nDespite a try from Ian Hale, the "
       "hosts endured a 40-3 defeat.\n",
       {"Ardens vs Wessex, 40-3, Ardens"}},
      {"Wessex v Ardens\n\nWessex met Ardens on Saturday.\nIan Hale watched as Ardens slumped "
       "to a 40-3 defeat.\n",
       {"Wessex vs Ardens, 40-3, Wessex"}},
      {"Wessex v Ardens\n\nWessex met Ardens on Saturday.\nAfter an early try from Ian Hale, "
       "Ardens suffered a 40-3 defeat.\n",
       {"Wessex vs Ardens, 40-3, Wessex"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ResultStrings(c.text, kSides), c.results) << c.text;
}

// A place from the headline never stands in for the opponent that a description names.
TEST(ReadResults, APlaceOfTheHeadlineIsNoOpponent) {
  const TextCase cases[] = {
      {"Holm into Sydney final\n\nLars Holm of Denmark reached the final of the Sydney "
       "International on Friday.\nThe 20-year-old Dane came through 7-5 4-6 6-2 against the "
       "Spaniard.\n",
       {}},
      {"Holm into Sydney final\n\nLars Holm of Denmark beat Carlos Ruiz of Spain in the Sydney "
       "International on Friday.\nThe 20-year-old Dane came through 7-5 4-6 6-2 against the "
       "Spaniard.\n",
       {"Lars Holm vs Carlos Ruiz, 7-5 4-6 6-2, Lars Holm"}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(ResultStrings(c.text, "Denmark\nSpain\n"), c.results) << c.text;
  }
}

}  // namespace
