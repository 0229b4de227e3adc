#pragma once

#include <string_view>

#include "context/WordLists.h"

// The words the rules read a sentence by. Each list is small and closed, and is data: a section
// of data/context/en.dat, built into the programs. Team names are not here but in the side
// list.
namespace vocabulary {

// The English lists, read once, on first use. The tests hold the built-in file to the loader's
// rules, so it always loads whole.
const WordLists& English();

// "beat", "thrashed", "overcame": the subject won against the object.
bool IsWinVerb(std::string_view word);
// Two-word forms of the same: "saw off", "knocked out".
bool IsWinPhrase(std::string_view first, std::string_view second);
// "lost", "fell", "slumped": the subject lost, to whoever follows "to".
bool IsLossVerb(std::string_view word);
// "went", "crashed": a loss verb when "down" or "out" follows it.
bool IsGoingDownVerb(std::string_view word);
bool IsGoingDownParticle(std::string_view word);
bool IsDrawVerb(std::string_view word);
// "beaten", "defeated": in "X were beaten 2-1 by Y" the side after "by" won.
bool IsPassiveWinVerb(std::string_view word);
bool IsPassiveHelper(std::string_view word);  // "were", "got": a win verb after it is passive
bool IsWonVerb(std::string_view word);        // "won", "win": the subject won, the score follows

bool IsWinNoun(std::string_view word);
bool IsLossNoun(std::string_view word);
bool IsDrawNoun(std::string_view word);
// "a", "their": a result word after it is a noun ("a 5-0 beating").
bool IsNounDeterminer(std::string_view word);

// Words that stand between a subject and its verb: "have", "were", "eventually".
bool IsAuxiliary(std::string_view word);
// "have", "were": a participle is said of the name before them.
bool IsClauseHelper(std::string_view word);
// "he", "They", "side": a subject that names no side itself.
bool IsPronoun(std::string_view word);
bool IsObjectPronoun(std::string_view word);  // "them", "him", "her"

// Capitalised words that never name a side: sentence openers, pronouns, weekdays, titles.
bool IsSentenceWord(std::string_view word);
bool IsNationality(std::string_view word);  // "Swiss", "American": before a player's name
// "boss", "striker", "seed": the name after it is a person, the one before it a side.
bool IsRoleWord(std::string_view word);
bool IsMonth(std::string_view word);
// A last word that makes a name a competition or a ground: "Cup", "League", "Park".
bool IsCompetitionOrGroundWord(std::string_view word);
// Grounds known by their name alone ("Anfield", "Old Trafford").
bool IsGround(std::string_view name);
bool IsGroundOpener(std::string_view word);   // "Stade", "Estadio": the name is a ground
bool IsTennisWord(std::string_view word);     // "set", "tie-break": the match is tennis
bool IsNameConnector(std::string_view word);  // "of", "&": inside a name
// "former": the name after it is not what the sentence is about.
bool IsFormerWord(std::string_view word);
// "Mr", "St": a full stop after it ends no sentence.
bool IsTitle(std::string_view word);

// Words around a score that make it no result: "18-21 years", "aged 18-21", "made it 2-0",
// "2-1 down", "if we lose 2-0".
bool IsMeasureUnitAfter(std::string_view word);
bool IsMeasureWordBefore(std::string_view word);
bool IsRunningScoreBefore(std::string_view word);
bool IsRunningScoreAfter(std::string_view word);
bool IsHypotheticalWord(std::string_view word);

}  // namespace vocabulary
