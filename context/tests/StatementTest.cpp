/*
 * Checks that StatementOf, given a sentence, a view of its score inside that sentence and a
 * scratch buffer, returns a statement no longer than kMaxStatementLength. Sentences within the
 * bound must come back unchanged. Longer ones must be cut to one contiguous piece that holds the
 * score, with "..." on each side that was cut. The piece must end on whole UTF-8 sequences, and on
 * spaces wherever the sentence has any. A score longer than the bound is still kept whole, with
 * marks on both sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/Statement.h"

namespace {

// Each copy of the word is followed by a space, so Words("alpha", 2) gives "alpha alpha ", and a
// word appended after it is already separated.
std::string Words(const std::string& word, std::size_t count) {
  std::string words;
  for (std::size_t i = 0; i < count; ++i) words += word + " ";
  return words;
}

// Whether every UTF-8 sequence of `text` is whole.
bool WholeSequences(std::string_view text) {
  // The lead byte fixes the length: é is C3 A9, whose lead is at least C0, so it is two bytes
  // long, and A9 masked with C0 gives 80 as a continuation byte must. A stray continuation byte in
  // lead position gets length 0 and fails, as does a sequence running past the end.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// begins and ends are a prefix and a suffix the statement must have, and score is located by its
// first occurrence in sentence.
struct StatementCase {
  const char* name;
  std::string sentence;
  std::string score;  // found in the sentence at its first occurrence
  std::string begins;
  std::string ends;
};

TEST(StatementOf, KeepsRealSentencesWholeAndCutsLongOnesAtWordsAroundTheScore) {
  const std::string e = "\xC3\xA9";  // é
  const StatementCase cases[] = {
      {"short sentence whole", "Hullbury beat Ardens 2-1 at home.", "2-1",
       "Hullbury beat Ardens 2-1 at home.", "Hullbury beat Ardens 2-1 at home."},
      {"600 bytes whole", std::string(596, 'a') + " 2-1", "2-1", std::string(596, 'a'), " 2-1"},
      {"cut on both sides", Words("alpha", 200) + "Hullbury 2-1 Ardens " + Words("omega", 200),
       "2-1", "...alpha alpha", "omega omega..."},
      {"score near the start", "Hullbury 2-1 Ardens " + Words("omega", 200), "2-1",
       "Hullbury 2-1 Ardens omega", "omega omega..."},
      {"score near the end", Words("alpha", 200) + "Hullbury 2-1 Ardens", "2-1", "...alpha alpha",
       "alpha Hullbury 2-1 Ardens"},
      {"no spaces at all", std::string(700, 'x') + "2-1" + std::string(700, 'y'), "2-1", "...xxx",
       "yyy..."},
      {"multibyte words", Words("caf" + e, 150) + "Hullbury 2-1 Ardens " + Words(e + e + e, 150),
       "2-1", "...caf" + e, e + e + "..."},
      {"multibyte without spaces",
       [&] {
         std::string s;
         for (int i = 0; i < 400; ++i) s += e;
         s += "2-1";
         for (int i = 0; i < 400; ++i) s += "\xE2\x82\xAC";  // €
         return s;
       }(),
       "2-1", "..." + e, "\xE2\x82\xAC..."},
  };
  for (const StatementCase& c : cases) {
    const std::string_view sentence = c.sentence;
    // Taking substr of a view over the sentence yields a view into the same characters, so the
    // score StatementOf receives lies inside the sentence rather than being an equal string
    // elsewhere.
    const std::string_view score = sentence.substr(sentence.find(c.score), c.score.size());
    std::string buffer;
    const std::string statement(StatementOf(sentence, score, buffer));
    EXPECT_LE(statement.size(), kMaxStatementLength) << c.name;
    EXPECT_TRUE(statement.starts_with(c.begins)) << c.name << ": " << statement;
    EXPECT_TRUE(statement.ends_with(c.ends)) << c.name << ": " << statement;
    EXPECT_NE(statement.find(c.score), std::string::npos) << c.name;
    if (sentence.size() <= kMaxStatementLength) {
      EXPECT_EQ(statement, c.sentence) << c.name;
      continue;
    }
    // What is left between the marks is one piece of the sentence, whole words where it has any.
    std::string_view inner = statement;
    if (inner.starts_with("...")) inner.remove_prefix(3);
    if (inner.ends_with("...")) inner.remove_suffix(3);
    const std::size_t at = sentence.find(inner);
    ASSERT_NE(at, std::string_view::npos) << c.name;
    EXPECT_TRUE(WholeSequences(inner)) << c.name;
    // A leading mark must appear exactly when the piece does not start at the sentence's start,
    // and the trailing mark exactly when it stops short of the end.
    EXPECT_EQ(statement.starts_with("..."), at > 0) << c.name;
    EXPECT_EQ(statement.ends_with("..."), at + inner.size() < sentence.size()) << c.name;
    // The cases without spaces can only be cut inside a word, so for them only the whole-sequence
    // check above applies.
    if (sentence.find(' ') != std::string_view::npos) {
      EXPECT_TRUE(at == 0 || sentence[at - 1] == ' ') << c.name;
      EXPECT_TRUE(at + inner.size() == sentence.size() || sentence[at + inner.size()] == ' ')
          << c.name;
    }
  }
}

TEST(StatementOf, KeepsAScoreLongerThanTheBoundWhole) {
  std::string sentence = "Hullbury beat Ardens ";
  for (int set = 0; set < 150; ++set) sentence += "6-4 ";
  sentence += "in the longest match.";
  const std::string_view text = sentence;
  // The score covers all 150 "6-4 " groups except the last space, 150 * 4 - 1 = 599 bytes. Only
  // its wholeness and its marks are checked here, not the bound.
  const std::string_view score = text.substr(text.find("6-4"), 150 * 4 - 1);
  std::string buffer;
  EXPECT_EQ(StatementOf(text, score, buffer), "..." + std::string(score) + "...");
}

}  // namespace
