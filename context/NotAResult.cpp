#include "context/NotAResult.h"

#include "context/GameFigures.h"
#include "context/Vocabulary.h"

namespace {

bool IsYearRange(const ScorePair& pair) { return pair.first >= 1000; }

// "253-6": a cricket side's runs and wickets.
bool IsInnings(const ScorePair& pair) {
  return (pair.first >= 100 && pair.second <= 10) || (pair.second >= 100 && pair.first <= 10);
}

// "5-6 March", "March 5-6"; not "June's 51-15 hammering", the game of June.
bool IsDate(const SentenceModel& model, std::size_t score) {
  const bool monthBefore = score > 0 && model.WordIn(score - 1, WordList::Months) &&
                           !model.Tokens()[score - 1].possessive;
  return model.WordIn(score + 1, WordList::Months) || monthBefore ||
         (model.WordIn(score + 1, WordList::DatePrepositions) &&
          model.WordIn(score + 2, WordList::Months));
}

bool IsMeasure(const SentenceModel& model, std::size_t score) {
  const bool unitAfter = model.WordIn(score + 1, WordList::MeasureUnitsAfter);
  // "by a score of 95-88" is how the game ended.
  const bool measureBefore = score > 0 && model.WordIn(score - 1, WordList::MeasureWordsBefore) &&
                             !(score > 1 && model.PhraseAt(score - 2, WordList::MatchEndPhrases));
  return unitAfter || measureBefore;
}

bool IsEvenChance(const ScorePair& pair) { return pair.first == pair.second && pair.first >= 50; }

// A score during a game, not at its end.
bool IsRunningScore(const SentenceModel& model, std::size_t score) {
  // "cut Spain's winning margin to 3-2" is where a finished tie ended, not a score on the way.
  const bool margin = score >= 3 && model.PhraseAt(score - 3, WordList::WinningMargins);
  const bool before = score > 0 && model.WordIn(score - 1, WordList::RunningScoreBefore) && !margin;
  const bool after = model.WordIn(score + 1, WordList::RunningScoreAfter);
  return before || after;
}

bool IsHypothetical(const SentenceModel& model, std::size_t score) {
  constexpr std::size_t kReach = 5;
  for (std::size_t i = score; i > 0 && score - i < kReach; --i) {
    if (model.WordIn(i - 1, WordList::HypotheticalWords)) return true;
  }
  return false;
}

}  // namespace

bool IsNotAResult(const SentenceModel& model, std::size_t score) {
  const std::string_view text = model.Tokens()[score].text;
  if (IsSetLine(text)) return false;  // a set line is always a match
  const ScorePair pair = FirstScorePair(text);
  return IsYearRange(pair) || (model.Conventions().InningsTotals() && IsInnings(pair)) ||
         IsEvenChance(pair) || IsDate(model, score) || IsMeasure(model, score) ||
         IsRunningScore(model, score) || IsHypothetical(model, score) || IsGameFigure(model, score);
}
