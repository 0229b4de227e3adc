#include "context/RecapRules.h"

#include "context/RuleParts.h"

bool TrailsItsClause(const SentenceModel& model, std::size_t score) {
  const bool afterComma = score > 0 && model.IsMark(score - 1, ",");
  // "beat the Lions in blowout fashion Tuesday by a score of 114-87"
  const bool endOfMatch = score > 1 && model.PhraseAt(score - 2, WordList::MatchEndPhrases);
  if (!afterComma && !endOfMatch) return false;
  if (model.WordIn(score + 1, WordList::WinNouns) || model.WordIn(score + 1, WordList::LossNouns) ||
      model.WordIn(score + 1, WordList::DrawNouns)) {
    return false;
  }
  // A score before it within reach ends the clause that this one closes.
  for (std::size_t i = score - 1; i > 0 && score - i < kTrailingScoreReach; --i) {
    if (model.IsScore(i - 1)) return false;
  }
  return true;
}

std::optional<Reading> ReadTrailingResultNoun(const SentenceModel& model, std::size_t score,
                                              const ReadingContext& context) {
  if (!TrailsItsClause(model, score)) return std::nullopt;
  // The opponent follows the noun closely: "a road win Thursday over the Lions".
  constexpr std::size_t kOpponentReach = 4;
  for (std::size_t noun = score - 1; noun > 0 && score - noun < kTrailingScoreReach; --noun) {
    const auto& token = model.Tokens()[noun - 1];
    if (token.kind == Token::Kind::Score || model.IsMark(noun - 1, ";")) return std::nullopt;
    const bool won = model.WordIn(noun - 1, WordList::WinNouns);
    if (!won && !model.WordIn(noun - 1, WordList::LossNouns)) continue;
    const auto other = OpponentAfterWord(
        model, noun, noun + kOpponentReach,
        won ? WordList::WinNounPrepositions : WordList::LossNounPrepositions, context);
    if (!other) return std::nullopt;
    const auto owner = model.Topic(noun - 1, other->name);
    return ResultReading(model, score, owner, other,
                         won ? Relation::SubjectWon : Relation::SubjectLost, noun - 1, context);
  }
  return std::nullopt;
}
