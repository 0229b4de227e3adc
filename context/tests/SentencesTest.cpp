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
  };
  for (const SplitCase& c : cases) {
    const auto sentences = SplitSentences(c.text);
    EXPECT_EQ(std::vector<std::string>(sentences.begin(), sentences.end()), c.sentences)
        << "text: " << c.text;
  }
}

}  // namespace
