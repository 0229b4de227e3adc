#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ClauseAnalysis.h"
#include "engine/StatementIndex.h"
#include "engine/StopWordFilter.h"
#include "text/Patterns.h"
#include "text/RegEx.h"

namespace {

// Made once: every name is trimmed, twice.
const CString kNameEdges(" :");
const CString kScoreEdges(" :\r\n");

void TrimEdges(CString& text, const CString& edges) {
  text.TrimLeft(edges);
  text.TrimRight(edges);
}

// A text that the team-name pattern matched and what the stop words make of it. Both follow from
// the matched bytes alone, so a name that a statement repeats is worked out once.
struct NameMatch {
  CString matched;          // trimmed
  CString name;             // what the stop words leave of it, trimmed again
  bool isStopWord = false;  // an entry equals it, as matched or after cuts
};

// The statement's matches in order, each as an index into its distinct texts. A clause of
// thousands of names repeats a few of them, and then costs room and time for those few.
struct NameMatches {
  std::vector<NameMatch> distinct;
  std::vector<int> inOrder;
};

NameMatches MatchNames(std::string_view statement, const StopWordFilter& stopWords) {
  NameMatches matches;
  std::unordered_map<std::string_view, int> seen;
  RegEx(kTeamNamePattern).ForEachMatch(statement, [&](std::string_view match) {
    const auto [found, added] = seen.try_emplace(match, static_cast<int>(matches.distinct.size()));
    if (added) {
      NameMatch& name = matches.distinct.emplace_back();
      name.matched = CString(match);
      TrimEdges(name.matched, kNameEdges);
      name.name = name.matched;
      name.isStopWord = !stopWords.Apply(name.name);
      TrimEdges(name.name, kNameEdges);
    }
    matches.inOrder.push_back(found->second);
  });
  return matches;
}

// Every text whose first occurrence the rule asks for.
std::vector<std::string_view> TextsToFind(const NameMatches& matches, const CString& score) {
  std::vector<std::string_view> texts;
  for (const NameMatch& match : matches.distinct) {
    texts.push_back(match.matched.View());
    texts.push_back(match.name.View());
  }
  texts.push_back(score.View());
  return texts;
}

// CountSpaces of Mid(first, count) of the statement, clamped as Mid clamps.
int SpacesInMid(const StatementIndex& statement, long long first, long long count) {
  first = std::max(first, 0ll);
  count = std::max(count, 0ll);
  const long long length = statement.GetLength();
  if (first >= length) return 0;
  return statement.SpacesBefore(static_cast<int>(std::min(first + count, length))) -
         statement.SpacesBefore(static_cast<int>(first));
}

// The spaces between a name at `at` and the score: from the name, itself included, up to the
// score, or from after the score up to the name.
int SpacesToScore(const StatementIndex& statement, long long at, long long scoreAt,
                  long long scoreLength) {
  if (at < scoreAt) return SpacesInMid(statement, at, scoreAt - at);
  if (at > scoreAt) {
    return SpacesInMid(statement, scoreAt + scoreLength, at - scoreAt - scoreLength);
  }
  return 0;
}

// The last entry whose count is below its predecessor's (not below the smallest so far), or -1
// when the counts never fall.
int LastFall(const std::vector<int>& spaces) {
  int fall = -1;
  for (int i = 1; i < static_cast<int>(spaces.size()); ++i) {
    if (spaces[i] < spaces[i - 1]) fall = i;
  }
  return fall;
}

// The rule, step by step: venues and stop words out, then two names, taken as they are or, from
// three or more, the two nearest the score in spaces.
bool ChooseTeams(const StatementIndex& statement, const NameMatches& matches, const CString& score,
                 TeamNames& teams) {
  std::vector<bool> isCandidate;
  for (const NameMatch& match : matches.distinct) {
    const std::string_view before =
        statement.LettersBefore(statement.FirstOccurrence(match.matched.View()));
    isCandidate.push_back(before != "at" && before != "in" && !match.isStopWord &&
                          !match.name.IsEmpty());
  }
  std::vector<const CString*> candidates;
  for (const int match : matches.inOrder) {
    if (isCandidate[match]) candidates.push_back(&matches.distinct[match].name);
  }

  const int count = static_cast<int>(candidates.size());
  if (count < 2) return false;
  if (count == 2) {
    if (*candidates[0] == *candidates[1]) return false;
    teams = {*candidates[0], *candidates[1]};
    return true;
  }

  const int scoreAt = statement.FirstOccurrence(score.View());
  std::vector<int> spaces;
  for (const CString* candidate : candidates) {
    spaces.push_back(SpacesToScore(statement, statement.FirstOccurrence(candidate->View()), scoreAt,
                                   score.GetLength()));
  }
  const int firstIndex = std::max(LastFall(spaces), 0);
  const CString* firstPick = candidates[firstIndex];
  const CString* secondPick = candidates[0];  // unless the remaining counts fall
  candidates.erase(candidates.begin() + firstIndex);
  spaces.erase(spaces.begin() + firstIndex);
  if (const int fall = LastFall(spaces); fall != -1) secondPick = candidates[fall];
  if (*firstPick == *secondPick) return false;

  // The name that stands earlier in the statement comes first.
  if (statement.FirstOccurrence(firstPick->View()) <=
      statement.FirstOccurrence(secondPick->View())) {
    teams = {*firstPick, *secondPick};
  } else {
    teams = {*secondPick, *firstPick};
  }
  return true;
}

}  // namespace

bool ClauseAnalysis::FindTeams(std::string_view statement, TeamNames& teams, CString score) const {
  const NameMatches matches = MatchNames(statement, m_stopWordFilter);
  TrimEdges(score, kScoreEdges);
  const StatementIndex index(statement, TextsToFind(matches, score));
  return ChooseTeams(index, matches, score, teams);
}
