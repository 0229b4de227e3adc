/*
 * Maps the result word at a token to what it says of its subject. WordRelation reads the word
 * lists alone, and ResultVerbAt adds two-word and passive forms, returning where the verb's words
 * end so a caller can check that the score follows at once.
 */
#include "context/VerbRelations.h"

std::optional<Relation> WordRelation(const SentenceModel& model, std::size_t word) {
  if (model.WordIn(word, WordList::LossVerbs)) return Relation::SubjectLost;
  if (model.WordIn(word, WordList::WinVerbs) || model.WordIn(word, WordList::WonVerbs)) {
    return Relation::SubjectWon;
  }
  if (model.WordIn(word, WordList::DrawVerbs)) return Relation::Drawn;
  return std::nullopt;
}

std::optional<VerbSense> ResultVerbAt(const SentenceModel& model, std::size_t verb) {
  // A passive helper right before turns a passive win verb into a loss ("was beaten") and makes a
  // plain win verb give nothing.
  const bool passive = verb > 0 && model.WordIn(verb - 1, WordList::PassiveHelpers);
  if (model.PhraseAt(verb, WordList::WinPhrases) && !passive) {
    return VerbSense{Relation::SubjectWon, verb + 2};
  }
  if (model.WordIn(verb, WordList::GoingDownVerbs) &&
      model.WordIn(verb + 1, WordList::GoingDownParticles)) {
    return VerbSense{Relation::SubjectLost, verb + 2};
  }
  if (model.WordIn(verb, WordList::PassiveWinVerbs) && passive) {
    return VerbSense{Relation::SubjectLost, verb + 1};
  }
  const auto relation = WordRelation(model, verb);
  // A draw verb falls through to nothing here, though WordRelation names it.
  if (relation == Relation::SubjectLost || (relation == Relation::SubjectWon && !passive)) {
    return VerbSense{*relation, verb + 1};
  }
  return std::nullopt;
}
