#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "context/Tokens.h"

namespace {

// Each token as text, a score in brackets, a possessive marked with a trailing '~'.
std::string Describe(const std::string& sentence) {
  std::string out;
  for (const Token& token : Tokenise(sentence)) {
    if (!out.empty()) out += ' ';
    const bool score = token.kind == Token::Kind::Score;
    if (score) out += '[';
    out.append(token.text);
    if (score) out += ']';
    if (!score && token.possessive) out += '~';
  }
  return out;
}

struct TokenCase {
  std::string sentence;
  std::string tokens;
};

TEST(Tokenise, MakesOneTokenOfEachScoreAndOfATennisSetLine) {
  const TokenCase cases[] = {
      {"Dunmore 2-1 Oxley", "Dunmore [2-1] Oxley"},
      {"lost 10 - 12 away", "lost [10 - 12] away"},
      {"won 6-3 6-4 7-5 today", "won [6-3 6-4 7-5] today"},
      {"won 6-3, 4-6, 6-2.", "won [6-3, 4-6, 6-2] ."},
      {"won 7-6 (7-4) 6-3 at last", "won [7-6 (7-4) 6-3] at last"},
      {"won 6-4 7-6 (5) in Rome", "won [6-4 7-6 (5)] in Rome"},
      {"a long final set 6-4 3-6 12-10", "a long final set [6-4 3-6 12-10]"},
      // Tie-break points written with a slash, sets with no space after the comma.
      {"lost 6-7 (6/8) 6-2 7-6 (8/6) here", "lost [6-7 (6/8) 6-2 7-6 (8/6)] here"},
      {"lost 1-6,4-6.", "lost [1-6,4-6] ."},
      // A set cut short ends the line: the score when a player retired.
      {"retired 6-2 3-0 down", "retired [6-2 3-0] down"},
      {"quit at 6-4 2-6 1-1, hurt", "quit at [6-4 2-6 1-1] , hurt"},
      {"won 6-3 3-0 2-1", "won [6-3 3-0] [2-1]"},
      // A bracket that is not a tie-break's points belongs to no set.
      {"won 7-6 (/) 6-3", "won [7-6] ( / ) [6-3]"},
      // Five sets at most, as in a match of the longest kind; a line of more reports none.
      {"won 6-3 4-6 6-3 3-6 7-5 at last", "won [6-3 4-6 6-3 3-6 7-5] at last"},
      {"won 6-3 6-3 6-3 6-3 6-3 6-3 here", "won 6-3 6-3 6-3 6-3 6-3 6-3 here"},
      // Two football scores side by side stay two results.
      {"2-1 3-0", "[2-1] [3-0]"},
      // Not scores: a formation, an age, a decimal.
      {"a 4-4-2 system", "a 4-4-2 system"},
      {"the 25-year-old ran 7.96", "the 25-year-old ran 7.96"},
      // A name or an ordinal that starts with digits is one word.
      {"the York 76ers lost their 6th", "the York 76ers lost their 6th"},
      {"Dunmore\xE2\x80\x93Oxley 3\xE2\x80\x93"
       "1",
       "Dunmore \xE2\x80\x93 Oxley [3\xE2\x80\x93"
       "1]"},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(Describe(c.sentence), c.tokens) << c.sentence;
}

TEST(Tokenise, MarksPossessivesAndKeepsApostrophesInsideNames) {
  const TokenCase cases[] = {
      {"Hullbury's win", "Hullbury~ win"},
      {"Rhodes' 11-9 win", "Rhodes~ [11-9] win"},
      {"Ardens\xE2\x80\x99s defeat", "Ardens~ defeat"},
      {"O'Hara and D'Arcy", "O'Hara and D'Arcy"},
      {"the players' union", "the players~ union"},
      {"Saint-Lo beat Neath-Bray", "Saint-Lo beat Neath-Bray"},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(Describe(c.sentence), c.tokens) << c.sentence;
}

TEST(ScorePairs, ReadsEveryPairAndSkipsTieBreakPoints) {
  const auto pairs = ScorePairs("7-6 (7-4) 3-6 10 - 8");
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].first, 7);
  EXPECT_EQ(pairs[0].second, 6);
  EXPECT_EQ(pairs[1].first, 3);
  EXPECT_EQ(pairs[1].second, 6);
  EXPECT_EQ(pairs[2].first, 10);
  EXPECT_EQ(pairs[2].second, 8);
}

TEST(ScorePairs, ReadsAFigureTooLongToHoldAsTheLargestNumber) {
  constexpr long long kLargest = std::numeric_limits<long long>::max();
  const struct {
    const char* score;
    long long first;
    long long second;
  } cases[] = {
      {"99999999999999999999-1", kLargest, 1},
      {"2-100000000000000000000", 2, kLargest},
      {"9223372036854775807-0", kLargest, 0},  // the largest that fits, read exactly
      {"9223372036854775808-0", kLargest, 0},
      {"000000000000000000000003-1", 3, 1},  // zeros in front add nothing
  };
  for (const auto& c : cases) {
    const auto pairs = ScorePairs(c.score);
    ASSERT_EQ(pairs.size(), 1u) << c.score;
    EXPECT_EQ(pairs[0].first, c.first) << c.score;
    EXPECT_EQ(pairs[0].second, c.second) << c.score;
  }
}

}  // namespace
