#include "context/GameFigures.h"

namespace {

// How far from the score a word of a game's part may stand: right after it ("a 58-49 halftime
// deficit", "at halftime"), or a few words before it ("outscored the Lions 31-18").
constexpr std::size_t kReachAfter = 2;
constexpr std::size_t kReachBefore = 4;

bool IsPartWord(const SentenceModel& model, std::size_t index) {
  return model.WordIn(index, WordList::GamePartWords);
}

// "31-18 in the third", "29-20 in the fourth quarter": an ordinal after "in the" that ends the
// clause or names a part of the game; "2-1 in the third round" is a round of a cup.
bool InNumberedPart(const SentenceModel& model, std::size_t score) {
  if (!model.WordIn(score + 1, WordList::GamePartPrepositions) ||
      !model.WordIn(score + 2, WordList::DefiniteArticles) ||
      !model.WordIn(score + 3, WordList::Ordinals)) {
    return false;
  }
  const std::size_t after = score + 4;
  return after >= model.Size() || model.Tokens()[after].kind == Token::Kind::Mark ||
         IsPartWord(model, after);
}

bool PartWordAfter(const SentenceModel& model, std::size_t score) {
  for (std::size_t i = score + 1; i < model.Size() && i <= score + kReachAfter; ++i) {
    if (model.Tokens()[i].kind != Token::Kind::Word) return false;
    if (IsPartWord(model, i)) return true;
  }
  return false;
}

// Back to another score, a mark other than a comma ("the rebounding battle, 50-38") or the
// score's owner ("a half-time row during Leeds' 2-1 win" tells of the whole game). A result noun
// right after the score names what it is ("through the second half, a 2-1 win for Leeds").
bool PartWordBefore(const SentenceModel& model, std::size_t score) {
  if (model.WordIn(score + 1, WordList::WinNouns) || model.WordIn(score + 1, WordList::LossNouns) ||
      model.WordIn(score + 1, WordList::DrawNouns)) {
    return false;
  }
  for (std::size_t i = score; i > 0 && score - i < kReachBefore; --i) {
    const Token& token = model.Tokens()[i - 1];
    if (token.kind == Token::Kind::Score || token.possessive) return false;
    if (token.kind == Token::Kind::Mark && !model.IsMark(i - 1, ",")) return false;
    if (IsPartWord(model, i - 1)) return true;
  }
  return false;
}

}  // namespace

bool IsGameFigure(const SentenceModel& model, std::size_t score) {
  return InNumberedPart(model, score) || PartWordAfter(model, score) ||
         PartWordBefore(model, score);
}
