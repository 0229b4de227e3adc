/*
 * Reads a score that closes its clause as a win or loss told by a noun before it. It looks back
 * from the score for a win or loss noun, takes the opponent from a fitting preposition just after
 * that noun, and takes the owner as the sentence's topic other than that opponent.
 */
#include "context/RecapRules.h"

#include "context/Clauses.h"
#include "context/SideResolver.h"

std::optional<Reading> ReadTrailingResultNoun(const SentenceModel& model, std::size_t score,
                                              const ReadingContext& context) {
  if (!TrailsItsClause(model, score)) return std::nullopt;
  // The opponent follows the noun closely: "a road win Thursday over the Lions".
  constexpr std::size_t kOpponentReach = 4;
  // `noun` is one past the token tested, so `noun > 0` keeps `noun - 1` in range.
  for (std::size_t noun = score - 1; noun > 0 && score - noun < kTrailingScoreReach; --noun) {
    const auto& token = model.Tokens()[noun - 1];
    // Another score or a semicolon in between means any earlier noun tells a different result.
    if (token.kind == Token::Kind::Score || model.IsMark(noun - 1, ";")) return std::nullopt;
    const bool won = model.WordIn(noun - 1, WordList::WinNouns);
    if (!won && !model.WordIn(noun - 1, WordList::LossNouns)) continue;
    const auto other = OpponentAfter(
        model, noun, noun + kOpponentReach,
        won ? WordList::WinNounPrepositions : WordList::LossNounPrepositions, context);
    // The nearest result noun decides: without an opponent after it, no earlier noun is tried.
    if (!other) return std::nullopt;
    const auto owner = model.Topic(noun - 1, other->name);
    return FilledReading(model, score, owner, other,
                         won ? Relation::SubjectWon : Relation::SubjectLost, noun - 1, context);
  }
  return std::nullopt;
}
