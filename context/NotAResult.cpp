#include "context/NotAResult.h"

#include <algorithm>
#include <initializer_list>

#include "context/Vocabulary.h"

namespace {

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return !word.empty() && std::find(words.begin(), words.end(), word) != words.end();
}

bool IsYearRange(const ScorePair& pair) { return pair.first >= 1000; }

// "253-6": a cricket side's runs and wickets.
bool IsInnings(const ScorePair& pair) {
  return (pair.first >= 100 && pair.second <= 10) || (pair.second >= 100 && pair.first <= 10);
}

bool IsDate(const SentenceModel& model, std::size_t score) {
  return vocabulary::IsMonth(model.Word(score + 1)) ||
         (score > 0 && vocabulary::IsMonth(model.Word(score - 1))) ||
         (model.Word(score + 1) == "of" && vocabulary::IsMonth(model.Word(score + 2)));
}

bool IsMeasure(const SentenceModel& model, std::size_t score) {
  const bool unitAfter =
      OneOf(model.Word(score + 1),
            {"year",     "years",     "minutes", "mins", "min",       "seconds",    "secs",
             "hours",    "am",        "pm",      "odds", "favourite", "favourites", "shot",
             "outsider", "outsiders", "chance",  "vote", "votes",     "majority",   "split",
             "decision", "metres",    "points",  "per"});
  const bool measureBefore =
      score > 0 && OneOf(model.Word(score - 1), {"aged", "ages", "odds", "between", "priced",
                                                 "ranked", "from", "of", "ranking"});
  return unitAfter || measureBefore;
}

bool IsEvenChance(const ScorePair& pair) { return pair.first == pair.second && pair.first >= 50; }

// A score during a game, not at its end.
bool IsRunningScore(const SentenceModel& model, std::size_t score) {
  const bool before = score > 0 && OneOf(model.Word(score - 1), {"it", "at", "to"});
  const bool after = OneOf(model.Word(score + 1),
                           {"up", "down", "lead", "ahead", "behind", "deficit", "advantage"});
  return before || after;
}

bool IsHypothetical(const SentenceModel& model, std::size_t score) {
  constexpr std::size_t kReach = 5;
  for (std::size_t i = score; i > 0 && score - i < kReach; --i) {
    if (OneOf(model.Word(i - 1), {"if", "If", "unless", "Unless"})) return true;
  }
  return false;
}

}  // namespace

bool IsNotAResult(const SentenceModel& model, std::size_t score) {
  const std::vector<ScorePair> pairs = ScorePairs(model.Tokens()[score].text);
  if (pairs.size() > 1) return false;  // a set line is always a match
  const ScorePair& pair = pairs.front();
  return IsYearRange(pair) || IsInnings(pair) || IsEvenChance(pair) || IsDate(model, score) ||
         IsMeasure(model, score) || IsRunningScore(model, score) || IsHypothetical(model, score);
}
