#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/support/ReferenceSearch.h"
#include "text/Patterns.h"
#include "text/tests/MatchList.h"

// Each pattern is searched by a scanner of its own; these tests hold the scanners to the
// leftmost-longest reference (Boost's match_posix search of the pattern as written) on texts
// chosen to find where a scanner could go wrong.

namespace {

using namespace std::string_literals;

MatchList ReferenceMatches(const Pattern& pattern, const std::string& text) {
  return ReferenceSearch(pattern).AllMatches(text);
}

void ExpectSameUnderBothRules(const std::string& name, const std::string& text) {
  for (const Pattern* pattern : {&kStatementPattern, &kScorePattern, &kTeamNamePattern}) {
    EXPECT_EQ(GrepAll(*pattern, text), ReferenceMatches(*pattern, text))
        << name << ", pattern " << pattern->text;
  }
}

TEST(MatchingRule, ScannersAgreeWithTheReferenceOnTrickyTexts) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"plain", "Leeds 2-1 Hull."},
      {"several scores in a clause", "Leeds 2-1 Hull then 3-3 and 10 - 0 late"},
      {"last score at the clause end", "Leeds 2-1 Hull 3-3"},
      {"score spanning lines", "Leeds 3\n-\n2 Hull\nthen 1-1 more\n"},
      {"scores on both sides of a line break", "Leeds 2-1\n-3 Hull 4-\n5 York"},
      {"CR LF around the dash", "Leeds 3 \r\n-\r\n 2 Hull\r\nnext\r\n"},
      {"white space only around the dash", "a \n - \n b 1 - \n 2"},
      {"digits at both clause edges", "12-34,1-2,12-3 x,x 1-23"},
      {"dash runs", "1--2, 1-2-3-4-5, 9 -- 9 x"},
      {"chained scores", "x12-34-56-78y"},
      {"colon times", "Kick-off 7:30, 7 : 30 - 1 x"},
      {"long numbers", "a 123456789-987654321 b 1-2 c"},
      {"NUL bytes", "\0a 1-2 \0 b\0 3 - 4\0"s},
      {"NUL next to the dash", "a 1\0-2 b 3-\0 4 c"s},
      {"high bytes", "\xC9toile 2-1 Lyon \xB2-\xB3 \xA0 1\xA0-\xA0 2 \xFF"},
      {"only delimiters", ".,;\r\n.,;"},
      {"empty", ""},
      {"no score", "Leeds drew with Hull at home"},
      {"delimiter right after the score", "a 1-2.b 3-4;c 5-6,"},
      {"vertical tab and form feed", "a 1\v-\f2 b"},
      {"a clause's last score beyond a line end", "Leeds 1-2 x 3 -\n4 Hull, 5-6 y"},
      {"a dash score without a byte before it", "3-2 win 4-1 for Leeds"},
      {"line ends after the clause's last score", "Leeds 2-1 Hull \n-3 x"},
      {"names", "New York Red Bulls drew 2-2 with A Mc Do Re Mi\tFa"},
      {"names around white space", "New  York\n\nCity \tBoston Red\vSox X Y Z"},
      {"names inside words", "iPhone eLeeds 2-1 xHULL:: City:"},
  };
  for (const auto& c : cases) ExpectSameUnderBothRules(c.name, c.text);
}

// Short texts built from pieces that matter to the two patterns: digits, dashes, colons,
// white space of every kind, delimiters, NUL and high bytes. Short, because the reference
// rule is slow on long clauses.
std::string RandomText(std::mt19937& random) {
  static const std::vector<std::string> pieces = {
      "Leeds",   "Hull", "a",    " ",    "  ", "-",  "-",    ":",    "1",   "23",
      "007",     "9",    ".",    ",",    ";",  "\r", "\n",   "\r\n", "\t",  "\v",
      "\0"s,     "\xC9", "\xB2", "\xA0", "x",  "45", " - ",  "-\n",  "\n-", "1-2",
      "10 - 12", "A",    "New",  "Yo",   "Mc", "Do", "HULL",
  };
  const std::uint32_t count = 1 + random() % 24;
  std::string text;
  for (std::uint32_t i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
  return text;
}

std::string Escaped(const std::string& text) {
  std::string shown;
  for (const unsigned char byte : text) {
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += static_cast<char>(byte);
    } else {
      static const char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    }
  }
  return shown;
}

TEST(MatchingRule, ScannersAgreeWithTheReferenceOnGeneratedTexts) {
  std::mt19937 random(20240611);  // fixed: the same texts on every run
  int withStatements = 0;
  int withAChoice = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string text = RandomText(random);
    ExpectSameUnderBothRules("text " + std::to_string(i) + " \"" + Escaped(text) + "\"", text);
    for (const std::string& statement : GrepAll(kStatementPattern, text)) {
      ++withStatements;
      // The rules could only part where a statement can end after more than one dash score.
      if (statement.find_first_of("\r\n") != std::string::npos ||
          GrepAll(kScorePattern, statement).size() > 1) {
        ++withAChoice;
      }
    }
  }
  // Enough statements, and enough of those where the choice arises, for the comparison to
  // mean something.
  EXPECT_GT(withStatements, 800);
  EXPECT_GT(withAChoice, 150);
}

// A clause with a long unbroken digit run: the leftmost-longest search does work that grows with
// the square of the run, so it stops at its work limit, while the scanner reads each byte once.
TEST(MatchingRule, ReferenceRuleStopsAtTheWorkLimitOnALongDigitRun) {
  const std::string text = "Leeds " + std::string(20000, '1') + "-2 Hull.";
  try {
    ReferenceMatches(kStatementPattern, text);
    ADD_FAILURE() << "the search ended without reaching the work limit";
  } catch (const ReferenceSearchStopped& error) {
    EXPECT_STREQ(error.what(), "Max regex search depth exceeded.");
  }
}

TEST(MatchingRule, ScannersFindLongDigitRunsOnEitherSideOfTheDash) {
  const std::string digits(100000, '1');
  struct Case {
    const char* name;
    std::string text;
    MatchList statements;
  };
  const Case cases[] = {
      {"before the dash", "Leeds " + digits + "-2 Hull.", {"Leeds " + digits + "-2 Hull"}},
      {"after the dash", "Leeds 1-" + digits + " Hull", {"Leeds 1-" + digits + " Hull"}},
      {"after the clause's score",
       "Leeds 2-1 Hull " + digits + " at home",
       {"Leeds 2-1 Hull " + digits + " at home"}},
      {"with no dash", "Leeds " + digits + " Hull. York 0-0 Bury", {" York 0-0 Bury"}},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(GrepAll(kStatementPattern, c.text), c.statements) << c.name;
    // A gross bound only: the quadratic search took seconds here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.name;
  }
  EXPECT_EQ(GrepAll(kScorePattern, "Leeds 1-" + digits + " Hull"), MatchList{"1-" + digits});
}

}  // namespace
