#include "context/Vocabulary.h"

// data/context/en.dat, as the build embeds it.
extern const std::string_view kEnglishWordLists;

namespace vocabulary {

const WordLists& English() {
  static const WordLists lists = ReadWordLists(kEnglishWordLists).lists;
  return lists;
}

namespace {

bool In(WordList list, std::string_view word) { return English().Contains(list, word); }

}  // namespace

bool IsWinVerb(std::string_view word) { return In(WordList::WinVerbs, word); }
bool IsWinPhrase(std::string_view first, std::string_view second) {
  return English().ContainsPhrase(WordList::WinPhrases, first, second);
}
bool IsLossVerb(std::string_view word) { return In(WordList::LossVerbs, word); }
bool IsGoingDownVerb(std::string_view word) { return In(WordList::GoingDownVerbs, word); }
bool IsGoingDownParticle(std::string_view word) { return In(WordList::GoingDownParticles, word); }
bool IsDrawVerb(std::string_view word) { return In(WordList::DrawVerbs, word); }
bool IsPassiveWinVerb(std::string_view word) { return In(WordList::PassiveWinVerbs, word); }
bool IsPassiveHelper(std::string_view word) { return In(WordList::PassiveHelpers, word); }
bool IsWonVerb(std::string_view word) { return In(WordList::WonVerbs, word); }
bool IsWinNoun(std::string_view word) { return In(WordList::WinNouns, word); }
bool IsLossNoun(std::string_view word) { return In(WordList::LossNouns, word); }
bool IsDrawNoun(std::string_view word) { return In(WordList::DrawNouns, word); }
bool IsNounDeterminer(std::string_view word) { return In(WordList::NounDeterminers, word); }
bool IsAuxiliary(std::string_view word) { return In(WordList::Auxiliaries, word); }
bool IsClauseHelper(std::string_view word) { return In(WordList::ClauseHelpers, word); }
bool IsPronoun(std::string_view word) { return In(WordList::Pronouns, word); }
bool IsObjectPronoun(std::string_view word) { return In(WordList::ObjectPronouns, word); }
bool IsSentenceWord(std::string_view word) { return In(WordList::SentenceWords, word); }
bool IsNationality(std::string_view word) { return In(WordList::Nationalities, word); }
bool IsRoleWord(std::string_view word) { return In(WordList::RoleWords, word); }
bool IsMonth(std::string_view word) { return In(WordList::Months, word); }
bool IsCompetitionOrGroundWord(std::string_view word) {
  return In(WordList::CompetitionOrGroundWords, word);
}
bool IsGround(std::string_view name) { return In(WordList::Grounds, name); }
bool IsGroundOpener(std::string_view word) { return In(WordList::GroundOpeners, word); }
bool IsTennisWord(std::string_view word) { return In(WordList::TennisWords, word); }
bool IsNameConnector(std::string_view word) { return In(WordList::NameConnectors, word); }
bool IsFormerWord(std::string_view word) { return In(WordList::FormerWords, word); }
bool IsTitle(std::string_view word) { return In(WordList::Titles, word); }
bool IsMeasureUnitAfter(std::string_view word) { return In(WordList::MeasureUnitsAfter, word); }
bool IsMeasureWordBefore(std::string_view word) { return In(WordList::MeasureWordsBefore, word); }
bool IsRunningScoreBefore(std::string_view word) { return In(WordList::RunningScoreBefore, word); }
bool IsRunningScoreAfter(std::string_view word) { return In(WordList::RunningScoreAfter, word); }
bool IsHypotheticalWord(std::string_view word) { return In(WordList::HypotheticalWords, word); }

}  // namespace vocabulary
