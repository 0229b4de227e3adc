#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "MatchList.h"
#include "Patterns.h"
#include "RegEx.h"

// The statement and score patterns are searched by the fast backtracking rule; these tests
// hold it to the leftmost-longest reference on texts chosen to separate the two rules.

namespace {

using namespace std::string_literals;

MatchList ReferenceMatches(const char* pattern, const std::string& text) {
  const RegEx::ReferenceRuleScope reference;
  return GrepAll(pattern, text);
}

void ExpectSameUnderBothRules(const std::string& name, const std::string& text) {
  for (const char* pattern : {kStatementPattern, kScorePattern}) {
    EXPECT_EQ(GrepAll(pattern, text), ReferenceMatches(pattern, text))
        << name << ", pattern " << pattern;
  }
}

TEST(MatchingRule, StatementAndScorePatternsAgreeOnTrickyTexts) {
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
  };
  for (const auto& c : cases) ExpectSameUnderBothRules(c.name, c.text);
}

// Short texts built from pieces that matter to the two patterns: digits, dashes, colons,
// white space of every kind, delimiters, NUL and high bytes. Short, because the reference
// rule is slow on long clauses.
std::string RandomText(std::mt19937& random) {
  static const std::vector<std::string> pieces = {
      "Leeds", "Hull", "a", " ",  "  ",  "-",   "-",    ":",   "1",       "23",  "007",
      "9",     ".",    ",", ";",  "\r",  "\n",  "\r\n", "\t",  "\v",      "\0"s, "\xC9",
      "\xB2",  "\xA0", "x", "45", " - ", "-\n", "\n-",  "1-2", "10 - 12",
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

TEST(MatchingRule, StatementAndScorePatternsAgreeOnGeneratedTexts) {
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

// A clause with a long unbroken digit run before the dash: the leftmost-longest search does work
// that grows with the square of the run.
std::string LongDigitClause(std::size_t digits) {
  return "Leeds " + std::string(digits, '1') + "-2 Hull.";
}

TEST(MatchingRule, ReferenceRuleStopsAtTheWorkLimitOnALongDigitRun) {
  const std::string text = LongDigitClause(20000);
  const auto started = std::chrono::steady_clock::now();
  try {
    ReferenceMatches(kStatementPattern, text);
    ADD_FAILURE() << "the search ended without reaching the work limit";
  } catch (const RegExWorkLimitExceeded& error) {
    EXPECT_STREQ(error.what(), "Max regex search depth exceeded.");
  }
  const auto took = std::chrono::steady_clock::now() - started;
  RecordProperty(
      "milliseconds",
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

TEST(MatchingRule, DefaultRuleFindsTheLongDigitClauseQuickly) {
  const std::string text = LongDigitClause(20000);
  const auto started = std::chrono::steady_clock::now();
  const MatchList matches = GrepAll(kStatementPattern, text);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(matches, MatchList{text.substr(0, text.size() - 1)});
  EXPECT_LT(took, std::chrono::milliseconds(200));
}

// The faster rule only helps where the run stands before the dash: a run the leading repetition
// has to back through (after the dash) still reaches the bound, so the work limit stays a real
// outcome of the search.
TEST(MatchingRule, DefaultRuleStillStopsOnALongDigitRunAfterTheDash) {
  EXPECT_THROW(GrepAll(kStatementPattern, "Leeds 2-" + std::string(20000, '1') + " Hull."),
               RegExWorkLimitExceeded);
}

}  // namespace
