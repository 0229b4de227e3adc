/*
 * Collects every match of kTeamNamePattern, trims spaces and colons, drops a match whose first
 * occurrence follows "at" or "in", and strips stop words. Two distinct survivors become "A vs B".
 * With more, each is scored by the spaces between it and the score, and two picks are joined in
 * order of first position. Returns 1 only when `teams` was set.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ReferenceSearch.h"
#include "text/CString.h"
#include "text/CStringArray.h"
#include "text/Patterns.h"

// Team extraction written step by step with the string operations, each Find a scan of the whole
// statement: slow on long statements, but plain to check by eye. The engine's own, which finds
// every position in one pass, must choose exactly what this one chooses.
inline int LiteralExtractTeams(std::string_view statementBytes, CString& teams, CString score,
                               const CStringArray& stopWords) {
  const CString statement(statementBytes);
  CStringArray candidates;
  for (const std::string& match : ReferenceSearch(kTeamNamePattern).AllMatches(statementBytes)) {
    CString candidate(match);
    candidate.TrimLeft(" :");
    candidate.TrimRight(" :");
    // The two bytes ending one byte before the candidate's first occurrence; near the start, the
    // negative offset reads as Left(2).
    const CString before = statement.Mid(statement.Find(candidate) - 3, 2);
    if (before == "at" || before == "in") continue;
    bool isStopWord = false;
    for (const CString& stopWord : stopWords) {
      if (candidate == stopWord) {
        isStopWord = true;
        break;
      }
      // A stop word is deleted at its first occurrence only, so later stop words are compared with
      // the shortened text.
      const int found = candidate.Find(stopWord);
      if (found != -1) candidate.Delete(found, stopWord.GetLength());
    }
    if (isStopWord) continue;
    candidate.TrimLeft(" :");
    candidate.TrimRight(" :");
    if (!candidate.IsEmpty()) candidates.Add(candidate);
  }

  const int count = candidates.GetSize();
  if (count < 2) return 0;
  if (count == 2) {
    if (candidates[0] == candidates[1]) return 0;
    teams = candidates[0] + " vs " + candidates[1];
    return 1;
  }
  score.TrimLeft(" :\r\n");
  score.TrimRight(" :\r\n");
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
    int inBetween = 0;
    // Counts spaces between candidate and score: in "Leeds 2-1 Hull" with score "2-1", "Leeds "
    // and " " give each one.
    for (int space = between.Find(' '); space != -1; space = between.Find(' ', space + 1)) {
      ++inBetween;
    }
    spaces.push_back(inBetween);
  }
  int firstIndex = 0;
  // The last candidate whose count is lower than its predecessor's, or the first when no count
  // drops.
  for (int i = 1; i < count; ++i) {
    if (spaces[i] < spaces[i - 1]) firstIndex = i;
  }
  const CString firstPick = candidates[firstIndex];
  // Read before the removal; when firstIndex is 0 and no later drop replaces it, the check below
  // returns 0.
  CString secondPick = candidates[0];
  candidates.RemoveAt(firstIndex);
  spaces.erase(spaces.begin() + firstIndex);
  for (int i = 1; i < count - 1; ++i) {
    if (spaces[i] < spaces[i - 1]) secondPick = candidates[i];
  }
  if (firstPick == secondPick) return 0;
  if (statement.Find(firstPick) <= statement.Find(secondPick)) {
    teams = firstPick + " vs " + secondPick;
  } else {
    teams = secondPick + " vs " + firstPick;
  }
  return 1;
}
