#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/ContextAnalysis.h"
#include "context/Records.h"
#include "context/tests/ResultStrings.h"

namespace {

// Each result as "first vs second, score, winner", with a side list of made-up sides.
std::vector<std::string> Results(const std::string& text) {
  return ResultStrings(text,
                       "Hull Hawks\n  Hawks\n  Hull\nLeeds Lions\n  Lions\nYork 76ers\n  76ers\n");
}

struct TextCase {
  std::string text;
  std::vector<std::string> results;
};

// The tokens' texts, scores in brackets.
std::string Remaining(const std::string& sentence) {
  std::vector<Token> tokens = Tokenise(sentence);
  DropRecordsAfterSides(tokens);
  std::string out;
  for (const Token& token : tokens) {
    if (!out.empty()) out += ' ';
    const bool score = token.kind == Token::Kind::Score;
    if (score) out += '[';
    out.append(token.text);
    if (score) out += ']';
  }
  return out;
}

TEST(DropRecordsAfterSides, TakesOutARecordInBracketsRightAfterAName) {
  const struct {
    std::string sentence;
    std::string tokens;
  } cases[] = {
      {"Hull Hawks (30-12) beat Leeds (19-23) 95-88", "Hull Hawks beat Leeds [95-88]"},
      {"the Heat's (34-42) hopes", "the Heat hopes"},
      {"the Wizards ' (14-15) streak", "the Wizards ' streak"},
      // Not after a name: a figure in brackets of its own stays, and so does one after a score.
      {"they won (2-1) again", "they won ( [2-1] ) again"},
      {"Hull won 104-96 (24-27) today", "Hull won [104-96] ( [24-27] ) today"},
      // Not a record alone in its brackets.
      {"Leeds (2-1 on aggregate)", "Leeds ( [2-1] on aggregate )"},
      {"Leeds (2)", "Leeds ( 2 )"},
  };
  for (const auto& c : cases) EXPECT_EQ(Remaining(c.sentence), c.tokens) << c.sentence;
}

TEST(ReadResults, ReadsAResultPastTheRecordsAfterItsSides) {
  const TextCase cases[] = {
      {"The Hull Hawks (30-12) beat the Leeds Lions (19-23) 95-88 on Friday.",
       {"Hull Hawks vs Leeds Lions, 95-88, Hull Hawks"}},
      {"The Hull Hawks (30-12) defeated the host Leeds Lions (22-31) 101-90, Saturday night.",
       {"Hull Hawks vs Leeds Lions, 101-90, Hull Hawks"}},
      {"The Leeds Lions (19-23) fell to the Hull Hawks (30-12) 95-88 on Friday.",
       {"Hull Hawks vs Leeds Lions, 95-88, Hull Hawks"}},
      // The name ends at the record: the day after it is no part of it.
      {"The Hull Hawks (30-12) defeated the Leeds Lions (19-23) Sunday at home, 98-91.",
       {"Hull Hawks vs Leeds Lions, 98-91, Hull Hawks"}},
      // A listed name that starts with digits.
      {"The York 76ers (4-14) beat the Leeds Lions 99-97.",
       {"York 76ers vs Leeds Lions, 99-97, York 76ers"}},
      // A record alone is no result.
      {"The Hull Hawks (30-12) rested on Friday.", {}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(ReadResults, ReadsTheVerbsAndScoresOfAmericanRecaps) {
  const TextCase cases[] = {
      {"The Hull Hawks took down the Lions on Tuesday, 112-109.",
       {"Hull Hawks vs Lions, 112-109, Hull Hawks"}},
      {"The Hull Hawks topped the Leeds Lions 95-88.",
       {"Hull Hawks vs Leeds Lions, 95-88, Hull Hawks"}},
      {"The Hull Hawks knocked off the York 76ers by a score of 101-99.",
       {"Hull Hawks vs York 76ers, 101-99, Hull Hawks"}},
      {"The Lions slid past the Hawks 101-98 on Sunday.", {"Lions vs Hawks, 101-98, Lions"}},
      {"The Lions dropped a 99-98 game to the Hawks.", {"Hawks vs Lions, 99-98, Hawks"}},
      {"The Hawks cruised to a 120-99 blowout of the Lions.", {"Hawks vs Lions, 120-99, Hawks"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

TEST(ReadResults, ReadsAScoreThatClosesItsClauseByTheClauseBeforeIt) {
  const TextCase cases[] = {
      // A verb far before the score.
      {"The Hull Hawks (31-12) held on Wednesday night to defeat the Leeds Lions (14-32) at the "
       "Riverside Arena, 114-107.",
       {"Hull Hawks vs Leeds Lions, 114-107, Hull Hawks"}},
      {"The Leeds Lions fell to the Hull Hawks on Tuesday night at the Riverside Arena, 108-104.",
       {"Hull Hawks vs Leeds Lions, 108-104, Hull Hawks"}},
      {"The Hull Hawks beat the Leeds Lions in blowout fashion on Tuesday night by a score of "
       "114-87.",
       {"Hull Hawks vs Leeds Lions, 114-87, Hull Hawks"}},
      // A result noun before it, owned by the side the sentence is about.
      {"The Hull Hawks (62-12) picked up a road win over the Leeds Lions (41-33) despite resting "
       "their stars at the Riverside Arena, 101-87.",
       {"Hull Hawks vs Leeds Lions, 101-87, Hull Hawks"}},
      {"The Leeds Lions suffered a home loss Thursday to the Hull Hawks at the Riverside Arena, "
       "95-89.",
       {"Hull Hawks vs Leeds Lions, 95-89, Hull Hawks"}},
      // Not past another score, nor when a noun after the score tells its own result.
      {"The Hull Hawks beat the Lions 99-98 on Monday and then led at the break, 50-41.",
       {"Hull Hawks vs Lions, 99-98, Hull Hawks"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

// A baseball recap: innings, standings, counts and a pitcher's record are no results, and a
// player is no side where the article names the teams.
TEST(ReadResults, ReadsABaseballRecapsResultOnly) {
  const TextCase cases[] = {
      {"Hawks top Lions\n\nThe Hull Hawks beat the Leeds Lions 7-3 on Tuesday night.\n"
       "Tom Cole struck out nine in the 7-3 win over the Lions.\n"
       "The Hawks improved to 30-12 with the win.\n"
       "The Lions scored three runs in the eighth inning to cut the deficit to 5-4.\n"
       "Hull led 4-2 after six innings.\n"
       "The Hawks are 6-2 in extra innings this season.\n"
       "Ben Ruiz went 3-for-4 and is 12-for-20 in his last five games.\n"
       "The Lions fell to 19-23, six games behind Hull.\n"
       "Ray Moss (5-2) allowed two runs over seven innings.\n"
       "Cole fell behind 0-2 in the count.\n",
       {"Hull Hawks vs Leeds Lions, 7-3, Hull Hawks", "Hawks vs Lions, 7-3, Hawks"}},
      {"Tom Cole hit a two-run homer in the ninth inning as the Hull Hawks beat the Lions 7-3.",
       {"Hull Hawks vs Lions, 7-3, Hull Hawks"}},
      {"Cole pitched a complete game as Hull won 7-3 over the Lions.",
       {"Hull vs Lions, 7-3, Hull"}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Results(c.text), c.results) << c.text;
}

}  // namespace
