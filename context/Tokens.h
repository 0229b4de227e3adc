#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "context/WordList.h"

// One unit of a sentence. A score is one token however it is written ("2-1", "10 - 12"), and a
// tennis set line ("6-3 6-4 7-6 (7-4)") is one token too, since it reports one match.
struct Token {
  enum class Kind { Word, Number, Score, Mark };

  Kind kind = Kind::Mark;
  bool capitalised = false;
  bool possessive = false;
  // A word without its possessive ending ("Wales'" and "Leeds's" give "Wales" and "Leeds").
  std::string_view text;
  std::size_t at = 0;  // byte offset of the token in the sentence
  // The word lists that hold a word, which the sentence model fills in.
  WordListSet lists;
};

std::vector<Token> Tokenise(std::string_view sentence);
// The same into `tokens`, whose room is kept for the next sentence.
void Tokenise(std::string_view sentence, std::vector<Token>& tokens);

// The numbers of a score token: one pair per set of a set line, one pair otherwise.
struct ScorePair {
  long long first = 0;
  long long second = 0;
};
std::vector<ScorePair> ScorePairs(std::string_view score);
// The same one pair at a time, without room for them all: most questions need one or two.
class ScorePairReader {
 public:
  explicit ScorePairReader(std::string_view score) : m_score(score) {}
  std::optional<ScorePair> Next();

 private:
  std::string_view m_score;
  std::size_t m_at = 0;
};
ScorePair FirstScorePair(std::string_view score);
bool IsSetLine(std::string_view score);  // more than one pair
