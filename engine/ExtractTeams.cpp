#include <vector>

#include "Patterns.h"
#include "RegEx.h"
#include "ResultorEngine.h"

namespace {

constexpr char kNameEdges[] = " :";
constexpr char kScoreEdges[] = " :\r\n";

void TrimNameEdges(CString& candidate) {
  candidate.TrimLeft(kNameEdges);
  candidate.TrimRight(kNameEdges);
}

// A name right after "at" or "in" is a venue, not a team. Only the two bytes that end three
// before the name are looked at, so "beat Chelsea" and "Spain Chelsea" count as well.
bool FollowsVenueWord(const CString& statement, const CString& candidate) {
  const CString before = statement.Mid(statement.Find(candidate) - 3, 2);
  return before == "at" || before == "in";
}

}  // namespace

int CResultorEngine::ExtractTeams(const CString& statement, CString& teams, CString score) const {
  std::vector<CString> matches;
  RegEx(kTeamNamePattern, false).Grep(matches, statement);

  CStringArray candidates;
  for (CString candidate : matches) {
    TrimNameEdges(candidate);
    if (FollowsVenueWord(statement, candidate)) continue;
    bool isStopWord = false;
    for (const CString& stopWord : m_stopWords) {
      if (candidate == stopWord) {
        isStopWord = true;
        break;
      }
      const int found = candidate.Find(stopWord);
      if (found != -1) candidate.Delete(found, stopWord.GetLength());
    }
    if (isStopWord) continue;
    TrimNameEdges(candidate);
    if (!candidate.IsEmpty()) candidates.Add(candidate);
  }

  const int count = candidates.GetSize();
  if (count < 2) return 0;
  if (count == 2) {
    if (candidates[0] == candidates[1]) return 0;
    teams = candidates[0] + " vs " + candidates[1];
    return 1;
  }

  // Three or more: pick the two names nearest the score, measured in spaces between them.
  score.TrimLeft(kScoreEdges);
  score.TrimRight(kScoreEdges);
  const int scoreAt = statement.Find(score);
  const int scoreLength = score.GetLength();
  std::vector<int> spaces;
  for (const CString& candidate : candidates) {
    const int at = statement.Find(candidate);
    CString between;
    if (at < scoreAt) {
      between = statement.Mid(at, scoreAt - at);
    } else if (at > scoreAt) {
      between = statement.Mid(scoreAt + scoreLength, at - scoreAt - scoreLength);
    }
    spaces.push_back(CountSpaces(between));
  }

  // A pick is the last entry whose count falls below its predecessor's (not below the
  // smallest so far), or entry 0 when the counts never fall.
  int firstIndex = 0;
  for (int i = 1; i < count; ++i) {
    if (spaces[i] < spaces[i - 1]) firstIndex = i;
  }
  const CString firstPick = candidates[firstIndex];
  CString secondPick = candidates[0];
  candidates.RemoveAt(firstIndex);
  spaces.erase(spaces.begin() + firstIndex);
  for (int i = 1; i < count - 1; ++i) {
    if (spaces[i] < spaces[i - 1]) secondPick = candidates[i];
  }
  if (firstPick == secondPick) return 0;

  // The name that stands earlier in the statement comes first.
  if (statement.Find(firstPick) <= statement.Find(secondPick)) {
    teams = firstPick + " vs " + secondPick;
  } else {
    teams = secondPick + " vs " + firstPick;
  }
  return 1;
}

int CResultorEngine::CountSpaces(CString text) const {
  int count = 0;
  for (int at = text.Find(' '); at != -1; at = text.Find(' ', at + 1)) ++count;
  return count;
}
