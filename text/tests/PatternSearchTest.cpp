/*
 * Checks the three patterns, searched through RegEx's Grep, against hand-written match lists. Each
 * row holds a name, a text and the expected matches in order. For the team-name pattern, each row
 * also records what a Boost perl-mode iterator finds, so the table shows that RegEx keeps the
 * longest name at a start rather than the first alternative that fits. Other tests run every byte
 * value through each pattern's character classes, check that Grep appends and counts, check that
 * matches never overlap, and check that ReferenceSearch rejects a malformed pattern.
 */
#include <gtest/gtest.h>

#include <boost/regex.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/ReferenceSearch.h"
#include "text/CString.h"
#include "text/Patterns.h"
#include "text/RegEx.h"
#include "text/tests/MatchList.h"

namespace {

using namespace std::string_literals;

// One row: the name printed on failure, the text searched and the matches expected, in order of
// position.
struct PatternCase {
  const char* name;
  std::string text;
  MatchList expected;
};

void ExpectMatches(const Pattern& pattern, const std::vector<PatternCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(GrepAll(pattern, c.text), c.expected) << c.name;
  }
}

// What a backtracking (first alternative wins) search finds, straight from Boost.
MatchList FirstAlternativeMatches(const char* pattern, const std::string& text) {
  // Perl syntax with match_default makes alternation ordered: at a position the first alternative
  // that fits is taken, even when a later one would match more.
  const boost::regex expression(pattern, boost::regex::perl);
  MatchList result;
  // The iterator resumes at the end of each match, so the list comes out in order of position and
  // without overlaps.
  for (boost::sregex_iterator it(text.begin(), text.end(), expression, boost::match_default), end;
       it != end; ++it) {
    result.push_back(it->str());
  }
  return result;
}

// A clause here is the run of bytes between the delimiters '.', ',', ';', CR and LF. The match
// keeps leading bytes, so the clause after ", " or ". " begins with a space. A one-digit score
// touching a clause edge gives no match, while "13-2" and "3-21" do.
TEST(StatementPattern, FindsWholeClausesWithAScore) {
  ExpectMatches(
      kStatementPattern,
      {
          {"two clauses",
           "Yesterday the Jets beat the Sharks 3-2 in overtime. In other news, the Hawks lost "
           "10 - 12 at home; fans left early.\n",
           {"Yesterday the Jets beat the Sharks 3-2 in overtime",
            " the Hawks lost 10 - 12 at home"}},
          {"LF after the dash",
           "Leeds beat Hull 3 -\n 2 on Sunday\n",
           {"Leeds beat Hull 3 -\n 2 on Sunday"}},
          {"LF before the dash", "Leeds 3\n-2 Hull\n", {"Leeds 3\n-2 Hull"}},
          {"single digit at clause start", "3-2 win for Leeds", {}},
          {"single digit at clause end", "Leeds beat Hull 3-2.", {}},
          {"two digits at clause start", "13-2 win for Leeds", {"13-2 win for Leeds"}},
          {"two digits at clause end", "Leeds beat Hull 3-21.", {"Leeds beat Hull 3-21"}},
          {"empty text", "", {}},
          {"no score", "Leeds beat Hull at home. Fans left early.\n", {}},
          {"colon is no dash", "Leeds beat Hull 3:2 at home", {}},
          {"CR ends a clause",
           "Leeds 2-1 Hull\r\nHull 0-0 York\r\n",
           {"Leeds 2-1 Hull", "Hull 0-0 York"}},
          {"NUL is an ordinary byte", "\0Leeds 2-1 Hull\0 away."s, {"\0Leeds 2-1 Hull\0 away"s}},
          {"after a NUL", "News\0. Leeds 2-1 Hull."s, {" Leeds 2-1 Hull"}},
          {"high bytes are ordinary",
           "\xC9toile 2-1 Lyon \xE0 domicile.",
           {"\xC9toile 2-1 Lyon \xE0 domicile"}},
          {"superscript two is no digit", "Leeds \xB2-1 Hull.", {}},
          {"no-break space is no white space", "Leeds 2\xA0-1 Hull.", {}},
      });
}

// A score allows at most one white-space byte on each side of the dash. "3 -\n2" fits, but "3 -\n
// 2" and "3  -  2" do not. A colon stands in place of the dash, as in "7:30".
TEST(ScorePattern, FindsDigitsDashOrColonDigits) {
  ExpectMatches(
      kScorePattern,
      {
          {"time then score", "Kick-off 7:30 pm saw Leeds beat Hull 2-0 at home", {"7:30", "2-0"}},
          {"spaces around the dash", "the Hawks lost 10 - 12 at home", {"10 - 12"}},
          {"two spaces on each side", "Leeds 3  -  2 Hull", {}},
          {"two white-space bytes after the dash", "Leeds beat Hull 3 -\n 2 on Sunday", {}},
          {"one LF after the dash", "Leeds 3 -\n2 Hull", {"3 -\n2"}},
          {"digit runs whole", "Leeds 123-4567 Hull", {"123-4567"}},
          {"score at both edges", "3-2", {"3-2"}},
          {"empty text", "", {}},
          {"NUL is no white space", "Leeds 3\0-2 Hull 1-1"s, {"1-1"}},
      });
}

// Each case lists what the leftmost-longest rule finds and what a first-alternative-wins
// search finds; where the two differ, the case shows which rule RegEx follows.
struct TeamNameCase {
  // The matches RegEx must give under the leftmost-longest rule.
  const char* name;
  std::string text;
  MatchList longest;
  // The matches Boost's first-alternative search gives on the same text. In "New York Red Bulls"
  // it gives four single words, where the longest rule gives "New York Red" and then "Bulls",
  // since a name has at most three words.
  MatchList firstAlternative;
};

const std::vector<TeamNameCase>& TeamNameCases() {
  // Function-local static, so both team-name tests read the same table, built once.
  static const std::vector<TeamNameCase> cases = {
      {"three words each",
       "the New York Yankees beat the Boston Red Sox 5-3 on Friday",
       {"New York Yankees", "Boston Red Sox", "Friday"},
       {"New", "York", "Yankees", "Boston", "Red", "Sox", "Friday"}},
      {"lone capital begins no match",
       "A Smith scored as NY Mets won 4-1",
       {"Smith", "NY Mets"},
       {"Smith", "NY", "Mets"}},
      {"at most three words",
       "New York Red Bulls drew 2-2",
       {"New York Red", "Bulls"},
       {"New", "York", "Red", "Bulls"}},
      {"two spaces end a name",
       "New  York drew 1-1 with McDonald Park",
       {"New", "York", "McDonald Park"},
       {"New", "York", "McDonald", "Park"}},
      {"tab joins words",
       "Leeds 1 - 0 Hull\tCity",
       {"Leeds", "Hull\tCity"},
       {"Leeds", "Hull", "City"}},
      {"punctuation belongs to a word",
       "Manchester United's Rooney scored twice in a 2-0 win",
       {"Manchester United's Rooney"},
       {"Manchester", "United's", "Rooney"}},
      {"accented capital is no capital", "\xC9toile beat Lyon 2-1", {"Lyon"}, {"Lyon"}},
      {"capital inside a word", "a new iPhone", {"Phone"}, {"Phone"}},
      {"capital at the end", "won by Leeds 2-1 A", {"Leeds"}, {"Leeds"}},
      {"LF joins words", "Leeds\nUnited 2-1", {"Leeds\nUnited"}, {"Leeds", "United"}},
      {"NUL belongs to a word", "Le\0eds Hull"s, {"Le\0eds Hull"s}, {"Le\0eds"s, "Hull"}},
  };
  return cases;
}

TEST(TeamNamePattern, TakesTheLongestNameAtEachStart) {
  for (const auto& c : TeamNameCases()) {
    EXPECT_EQ(GrepAll(kTeamNamePattern, c.text), c.longest) << c.name;
  }
}

TEST(TeamNamePattern, FirstAlternativeRuleWouldGiveOtherNames) {
  // Of the 11 rows, 8 differ. The three single-word rows give one-word matches under both rules:
  // accented capital, capital inside a word and capital at the end.
  int distinguishing = 0;
  for (const auto& c : TeamNameCases()) {
    EXPECT_EQ(FirstAlternativeMatches(kTeamNamePattern.text, c.text), c.firstAlternative) << c.name;
    if (c.firstAlternative != c.longest) ++distinguishing;
  }
  // Every multi-word case above tells the two rules apart.
  EXPECT_EQ(distinguishing, 8);
}

// Every byte value, so that no locale or signed-char slip can make a high byte a digit, a
// space or a capital.
TEST(CharacterClasses, DigitsWhiteSpaceAndCapitalsOverAllBytes) {
  for (int value = 0; value < 256; ++value) {
    // Values 128 to 255 become negative chars where char is signed, which is the case the
    // pattern's classes must not misread.
    const char byte = static_cast<char>(value);
    const bool digit = value >= '0' && value <= '9';
    // White space is space plus the bytes 9 to 13: tab, LF, vertical tab, form feed and CR.
    const bool space = value == ' ' || (value >= '\t' && value <= '\r');
    const bool capital = value >= 'A' && value <= 'Z';
    // "1", the byte, then "-2" matches once if the byte is a digit, which lengthens the first run
    // to "1d", or a single white-space byte before the dash.
    const std::string beforeDash = "1"s + byte + "-2";
    // Nothing follows the byte, so only a digit completes the score. White space after the dash
    // with no digit after it gives no match.
    const std::string afterDash = "1-"s + byte;
    EXPECT_EQ(GrepAll(kScorePattern, beforeDash).size(), space || digit ? 1u : 0u)
        << "white space, byte " << value;
    EXPECT_EQ(GrepAll(kScorePattern, afterDash).size(), digit ? 1u : 0u) << "digit, byte " << value;
    // A lowercase "x" follows the byte, so a one-word name forms only when the byte is a capital A
    // to Z.
    EXPECT_EQ(GrepAll(kTeamNamePattern, byte + "x"s).size(), capital ? 1u : 0u)
        << "capital, byte " << value;
    // Only the five delimiters end a clause; every other byte belongs to it.
    const bool delimiter =
        byte == '.' || byte == ',' || byte == ';' || byte == '\r' || byte == '\n';
    // Both sides of "12-34" have two digits, so the one-digit edge rule never drops it. With a
    // delimiter the clause is just "12-34"; otherwise the whole text is one clause.
    EXPECT_EQ(GrepAll(kStatementPattern, "a"s + byte + "12-34"),
              delimiter ? MatchList{"12-34"} : MatchList{"a"s + byte + "12-34"})
        << "clause byte " << value;
  }
}

// Grep adds its matches after what the vector already holds and returns only the number this call
// found.
TEST(Grep, AppendsAndCounts) {
  const RegEx score(kScorePattern);
  std::vector<CString> matches{CString("kept")};
  // Three scores: "1-0", the colon form "2:2", and "3 - 3" with one space on each side.
  EXPECT_EQ(score.Grep(matches, CString("1-0, 2:2 and 3 - 3")), 3u);
  EXPECT_EQ(score.Grep(matches, CString("")), 0u);
  EXPECT_EQ(score.Grep(matches, CString("no score")), 0u);
  MatchList texts;
  for (const CString& match : matches) texts.emplace_back(match.View());
  EXPECT_EQ(texts, (MatchList{"kept", "1-0", "2:2", "3 - 3"}));
}

TEST(Grep, MatchesNeverOverlap) {
  // "12-34-56" could also match "34-56" on its own; the search resumes after "12-34".
  EXPECT_EQ(GrepAll(kScorePattern, "12-34-56-78"), (MatchList{"12-34", "56-78"}));
}

// The constructor throws as soon as the parenthesis is found unbalanced, before any search runs.
TEST(ReferenceSearch, InvalidPatternRaisesARuntimeError) {
  EXPECT_THROW(ReferenceSearch("([A-Z]"), std::runtime_error);
}

}  // namespace
