/*
 * Given a token of a modelled sentence, finds the side or name span that the clause around a
 * result verb or score makes its subject or receiver. Each function looks back over a bounded
 * number of tokens, treats marks and clause-opening words as clause bounds, and answers only when
 * every shape check holds; any failed check gives nothing. They only read the SentenceModel and
 * share no state.
 */
#include "context/Clauses.h"

namespace {

// How far back the clause before "and", or an aside, may reach, in tokens.
constexpr std::size_t kClauseReach = 10;

bool IsResultVerb(const SentenceModel& model, std::size_t i) {
  for (const WordList list :
       {WordList::WinVerbs, WordList::LossVerbs, WordList::DrawVerbs, WordList::WonVerbs,
        WordList::PassiveWinVerbs, WordList::GoingDownVerbs}) {
    if (model.WordIn(i, list)) return true;
  }
  return model.PhraseAt(i, WordList::WinPhrases);
}

// The lists whose words, right before a name, make it the object of a preposition rather than the
// receiver that ResultReceiver looks for.
const WordListSet kPrepositions =
    Bit(WordList::WinNounPrepositions) | Bit(WordList::LossNounPrepositions) |
    Bit(WordList::DrawNounPrepositions) | Bit(WordList::LossPrepositions) |
    Bit(WordList::PassivePrepositions) | Bit(WordList::WinPrepositions) |
    Bit(WordList::DrawPrepositions) | Bit(WordList::NameConnectors);

bool IsHelper(const SentenceModel& model, std::size_t i) {
  return model.WordIn(i, WordList::Auxiliaries) || model.WordIn(i, WordList::PassiveHelpers);
}

}  // namespace

std::optional<Side> CoordinatedVerbSubject(const SentenceModel& model, std::size_t verb) {
  if (verb < 3 || !model.WordIn(verb - 1, WordList::Conjunctions)) return std::nullopt;
  // Looks at tokens verb-2 back to at most verb-10, never token 0. A mark ends the clause, and the
  // first result verb met decides alone: in "Leeds beat Hull 2-1 and lost", the search stops at
  // "beat" and answers Leeds.
  for (std::size_t i = verb - 1; i > 1 && verb - i < kClauseReach; --i) {
    const std::size_t earlier = i - 1;
    if (model.Tokens()[earlier].kind == Token::Kind::Mark) return std::nullopt;
    if (!IsResultVerb(model, earlier)) continue;
    // Steps back over helpers ("had been beaten"), so the name must end right before the first of
    // them.
    std::size_t named = earlier;
    while (named > 0 && IsHelper(model, named - 1)) --named;
    if (named == 0) return std::nullopt;
    const auto span = model.SpanAt(named - 1);
    if (!span || model.NamesNoOne(*span)) return std::nullopt;
    return model.SideOf(*span);
  }
  return std::nullopt;
}

std::optional<std::size_t> NameBeforeResultAside(const SentenceModel& model, std::size_t last) {
  bool score = false;
  // Looks at tokens `last` down to last-9. The first comma met must have a score between it and
  // `last`, and a name at the token before it.
  for (std::size_t i = last + 1; i > 0 && last + 1 - i < kClauseReach; --i) {
    const std::size_t at = i - 1;
    if (model.IsScore(at)) score = true;
    if (!model.IsMark(at, ",")) continue;
    if (!score || at == 0 || !model.SpanAt(at - 1)) return std::nullopt;
    return at - 1;
  }
  return std::nullopt;
}

std::optional<Span> ResultReceiver(const SentenceModel& model, std::size_t score) {
  if (score < 3 || !model.WordIn(score - 1, WordList::NounDeterminers)) return std::nullopt;
  const auto span = model.SpanAt(score - 2);
  if (!span || span->end != score - 1 || model.Tokens()[score - 2].possessive ||
      model.NamesNoOne(*span) || span->begin == 0) {
    return std::nullopt;
  }
  // In "handed Leeds a 3-0 defeat", the score is at 3 and Leeds spans [1, 2). The word before it,
  // "handed", is a lower-case word in no preposition list, so Leeds receives the result. A leading
  // "the" is passed over first.
  std::size_t verb = span->begin - 1;
  if (model.WordIn(verb, WordList::DefiniteArticles) && verb > 0) --verb;
  const Token& token = model.Tokens()[verb];
  if (token.kind != Token::Kind::Word || token.capitalised || (token.lists & kPrepositions).any()) {
    return std::nullopt;
  }
  return span;
}

std::optional<Span> WithClauseSubject(const SentenceModel& model, std::size_t score) {
  if (score < 3 || !model.WordIn(score - 1, WordList::NounDeterminers) ||
      !model.WordIn(score - 2, WordList::InstrumentPrepositions)) {
    return std::nullopt;
  }
  // Back to the clause's start: a mark, or a word that opens a clause ("as", "after").
  std::size_t start = score - 2;
  // Stops at a mark or a clause opener. A clause that runs 20 tokens back without one, short of
  // the sentence start, gives nothing.
  while (start > 0 && score - start < 2 * kClauseReach &&
         model.Tokens()[start - 1].kind != Token::Kind::Mark &&
         !model.WordIn(start - 1, WordList::ClauseOpeners)) {
    --start;
  }
  if (start > 0 && score - start >= 2 * kClauseReach) return std::nullopt;
  // Its subject opens it: "he guided his side to the title with a 2-0 win" names none.
  if (model.WordIn(start, WordList::DefiniteArticles)) ++start;
  const auto span = model.SpanAt(start);
  if (!span || span->begin != start || model.NamesNoOne(*span) ||
      !model.CanBeSide(model.SideOf(*span))) {
    return std::nullopt;
  }
  return span;
}

bool TrailsItsClause(const SentenceModel& model, std::size_t score) {
  const bool afterComma = score > 0 && model.IsMark(score - 1, ",");
  // "beat the Lions in blowout fashion Tuesday by a score of 114-87"
  const bool endOfMatch = score > 1 && model.PhraseAt(score - 2, WordList::MatchEndPhrases);
  if (!afterComma && !endOfMatch) return false;
  // A result noun after the score ("3-0 win") makes it that noun's score, not a trailing one.
  if (model.WordIn(score + 1, WordList::WinNouns) || model.WordIn(score + 1, WordList::LossNouns) ||
      model.WordIn(score + 1, WordList::DrawNouns)) {
    return false;
  }
  // A score before it within reach ends the clause that this one closes.
  for (std::size_t i = score - 1; i > 0 && score - i < kTrailingScoreReach; --i) {
    // Checks tokens score-2 back to score-24.
    if (model.IsScore(i - 1)) return false;
  }
  return true;
}
