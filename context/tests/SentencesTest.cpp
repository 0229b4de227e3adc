#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/Sentences.h"

namespace {

struct SplitCase {
  std::string text;
  std::vector<std::string> sentences;
};

TEST(SplitSentences, EndsSentencesAtStopsBeforeACapitalAndAtEveryLineEnd) {
  const SplitCase cases[] = {
      {"Hullbury beat Oxley 2-1. Then it rained.", {"Hullbury beat Oxley 2-1.", "Then it rained."}},
      {"Oxley 0-3 Hullbury\nThe visitors led early.",
       {"Oxley 0-3 Hullbury", "The visitors led early."}},
      // A quote closes with its stop; a question or cry ends a sentence too.
      {"\"We won.\" Smith said so! \"Why?\" he asked.",
       {"\"We won.\"", "Smith said so!", "\"Why?\" he asked."}},
      // Initials and short titles are not ends.
      {"J. Carter and Mr. Ames saw St. Dunmore lose 1-0.",
       {"J. Carter and Mr. Ames saw St. Dunmore lose 1-0."}},
      // Lower case after a stop, or no space, is no new sentence.
      {"It ended 2.5 goals a game. on average", {"It ended 2.5 goals a game. on average"}},
      {"  \n\n  Spaces only around.  \n", {"Spaces only around."}},
      {"A sentence. 3-1 was the score.", {"A sentence.", "3-1 was the score."}},
      {"Who won? Hullbury beat Ardens 2-1.", {"Who won?", "Hullbury beat Ardens 2-1."}},
      // A lone CR ends a line as LF does.
      {"Oxley\r0-3\rHullbury won.\r\nThe end", {"Oxley", "0-3", "Hullbury won.", "The end"}},
  };
  for (const SplitCase& c : cases) {
    const auto sentences = SplitSentences(c.text);
    EXPECT_EQ(std::vector<std::string>(sentences.begin(), sentences.end()), c.sentences)
        << "text: " << c.text;
  }
}

TEST(SplitSentences, ReadsARunWithoutAnEndInPiecesCutAtWhiteSpace) {
  std::string line;
  while (line.size() < 5 * kMaxSentenceLength) line += "and Hullbury beat Ardens 2-1 ";
  const auto pieces = SplitSentences(line);
  ASSERT_GT(pieces.size(), 4u);
  std::string joined;
  for (const std::string_view piece : pieces) {
    EXPECT_LE(piece.size(), kMaxSentenceLength);
    joined += std::string(piece) + " ";
  }
  EXPECT_EQ(joined, line);
  // Pieces come the same way whichever piece the reading starts from, so that an earlier
  // sentence read again is the one read before.
  const std::string_view rest = std::string_view(line).substr(pieces[1].data() - line.data());
  const auto again = SplitSentences(rest);
  ASSERT_EQ(again.size(), pieces.size() - 1);
  for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i], pieces[i + 1]);
}

TEST(SplitSentences, CutsAWordLongerThanAPieceOutsideAUtf8Sequence) {
  std::string line;
  while (line.size() < 3 * kMaxSentenceLength) line += "\xC3\xA9";  // é, no space at all
  line = "x" + line;  // so that a cut by length alone would fall inside a sequence
  std::string joined;
  for (const std::string_view piece : SplitSentences(line)) {
    EXPECT_LE(piece.size(), kMaxSentenceLength);
    EXPECT_NE(static_cast<unsigned char>(piece.front()) & 0xC0, 0x80);
    joined += piece;
  }
  EXPECT_EQ(joined, line);
}

}  // namespace
