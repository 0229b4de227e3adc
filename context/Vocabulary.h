#pragma once

#include <string_view>

// The words the rules read a sentence by. Each list is small and closed; team names are not
// here but in the side list, which is data.
namespace vocabulary {

// "beat", "thrashed", "overcame": the subject won against the object.
bool IsWinVerb(std::string_view word);
// Two-word forms of the same: "saw off", "knocked out".
bool IsWinPhrase(std::string_view first, std::string_view second);
// "lost", "fell", "slumped": the subject lost, to whoever follows "to".
bool IsLossVerb(std::string_view word);
bool IsDrawVerb(std::string_view word);
// "beaten", "defeated": in "X were beaten 2-1 by Y" the side after "by" won.
bool IsPassiveWinVerb(std::string_view word);
bool IsWonVerb(std::string_view word);  // "won", "win": the subject won, the score follows

bool IsWinNoun(std::string_view word);
bool IsLossNoun(std::string_view word);
bool IsDrawNoun(std::string_view word);

// Words that stand between a subject and its verb: "have", "were", "eventually".
bool IsAuxiliary(std::string_view word);
// "he", "They", "side": a subject that names no side itself.
bool IsPronoun(std::string_view word);

// Capitalised words that never name a side: sentence openers, pronouns, weekdays, titles.
bool IsSentenceWord(std::string_view word);
bool IsNationality(std::string_view word);  // "Swiss", "American": before a player's name
// "boss", "striker", "seed": the name after it is a person, the one before it a side.
bool IsRoleWord(std::string_view word);
bool IsMonth(std::string_view word);
// A last word that makes a name a competition or a ground: "Cup", "League", "Park".
bool IsCompetitionOrGroundWord(std::string_view word);
// Grounds that are known by one word ("Anfield", "Twickenham").
bool IsGround(std::string_view name);

}  // namespace vocabulary
