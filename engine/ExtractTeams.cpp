#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>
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
  std::vector<NameMatch> distinct;  // the first `count` are this statement's; the rest keep room
  int count = 0;
  std::vector<int> inOrder;
};

// What the rule works in, kept from one statement to the next on each thread, so that a
// statement of ordinary length costs no allocation. What a long statement made it grow is
// given back once it is done.
struct TeamWork {
  NameMatches matches;
  std::vector<std::string_view> firstMatched;      // the first distinct matches, as matched
  std::unordered_map<std::string_view, int> seen;  // the rest, for statements of many names
  std::vector<std::string_view> texts;
  StatementIndex index;
  std::vector<bool> isCandidate;
  std::vector<int> candidates;
  std::vector<int> nameAt;
  std::vector<int> spaces;
  CString score;

  void Release(std::string_view statement) {
    // Every part holds at most a few times the statement's length.
    constexpr std::size_t kLongStatement = 1 << 16;
    if (statement.size() > kLongStatement) *this = TeamWork();
  }
};

// Below this many distinct names a statement's are compared one by one.
constexpr int kSeenInOrder = 8;

void Assign(CString& text, std::string_view bytes) {
  text.Empty();
  text.Append(bytes.data(), bytes.size());
}

// The index of the distinct name that `match` is, added when it is new.
int DistinctName(std::string_view match, const StopWordFilter& stopWords, TeamWork& work) {
  NameMatches& matches = work.matches;
  if (matches.count <= kSeenInOrder) {
    for (int i = 0; i < matches.count; ++i) {
      if (work.firstMatched[i] == match) return i;
    }
    if (matches.count == kSeenInOrder) {
      work.seen.clear();
      for (int i = 0; i < matches.count; ++i) work.seen.emplace(work.firstMatched[i], i);
    }
  }
  if (matches.count >= kSeenInOrder) {
    const auto [found, added] = work.seen.try_emplace(match, matches.count);
    if (!added) return found->second;
  }
  if (matches.count == static_cast<int>(matches.distinct.size())) matches.distinct.emplace_back();
  NameMatch& name = matches.distinct[matches.count];
  Assign(name.matched, match);
  TrimEdges(name.matched, kNameEdges);
  name.name = name.matched;
  name.isStopWord = !stopWords.Apply(name.name);
  // Uncut, it is the matched text, trimmed already.
  if (name.name.GetLength() != name.matched.GetLength()) TrimEdges(name.name, kNameEdges);
  if (matches.count < kSeenInOrder) work.firstMatched.push_back(match);
  return matches.count++;
}

void MatchNames(std::string_view statement, const StopWordFilter& stopWords, TeamWork& work) {
  work.matches.count = 0;
  work.matches.inOrder.clear();
  work.firstMatched.clear();
  RegEx(kTeamNamePattern).ForEachMatch(statement, [&](std::string_view match) {
    work.matches.inOrder.push_back(DistinctName(match, stopWords, work));
  });
}

// Every text whose first occurrence the rule asks for.
void TextsToFind(TeamWork& work) {
  work.texts.clear();
  for (int i = 0; i < work.matches.count; ++i) {
    work.texts.push_back(work.matches.distinct[i].matched.View());
    work.texts.push_back(work.matches.distinct[i].name.View());
  }
  work.texts.push_back(work.score.View());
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
bool ChooseTeams(TeamWork& work, TeamNames& teams) {
  const StatementIndex& statement = work.index;
  const NameMatches& matches = work.matches;
  const CString& score = work.score;
  std::vector<bool>& isCandidate = work.isCandidate;
  isCandidate.clear();
  for (int i = 0; i < matches.count; ++i) {
    const NameMatch& match = matches.distinct[i];
    const std::string_view before =
        statement.LettersBefore(statement.FirstOccurrence(match.matched.View()));
    isCandidate.push_back(before != "at" && before != "in" && !match.isStopWord &&
                          !match.name.IsEmpty());
  }
  std::vector<int>& candidates = work.candidates;  // distinct names, one a match
  candidates.clear();
  for (const int match : matches.inOrder) {
    if (isCandidate[match]) candidates.push_back(match);
  }
  const auto name = [&](int candidate) -> const CString& {
    return matches.distinct[candidate].name;
  };

  const int count = static_cast<int>(candidates.size());
  if (count < 2) return false;
  if (count == 2) {
    if (name(candidates[0]) == name(candidates[1])) return false;
    teams.first = name(candidates[0]);
    teams.second = name(candidates[1]);
    return true;
  }

  // Where each candidate's name first occurs, asked once for a name however often it is matched.
  std::vector<int>& nameAt = work.nameAt;
  nameAt.assign(matches.count, -1);
  for (int i = 0; i < matches.count; ++i) {
    if (isCandidate[i]) nameAt[i] = statement.FirstOccurrence(name(i).View());
  }
  const int scoreAt = statement.FirstOccurrence(score.View());
  std::vector<int>& spaces = work.spaces;
  spaces.clear();
  for (const int candidate : candidates) {
    spaces.push_back(SpacesToScore(statement, nameAt[candidate], scoreAt, score.GetLength()));
  }
  const int firstIndex = std::max(LastFall(spaces), 0);
  int firstPick = candidates[firstIndex];
  int secondPick = candidates[0];  // unless the remaining counts fall
  candidates.erase(candidates.begin() + firstIndex);
  spaces.erase(spaces.begin() + firstIndex);
  if (const int fall = LastFall(spaces); fall != -1) secondPick = candidates[fall];
  if (name(firstPick) == name(secondPick)) return false;

  // The name that stands earlier in the statement comes first.
  if (nameAt[firstPick] > nameAt[secondPick]) std::swap(firstPick, secondPick);
  teams.first = name(firstPick);
  teams.second = name(secondPick);
  return true;
}

}  // namespace

bool ClauseAnalysis::FindTeams(std::string_view statement, TeamNames& teams, CString score) const {
  thread_local TeamWork work;
  MatchNames(statement, m_stopWordFilter, work);
  work.score = score;
  TrimEdges(work.score, kScoreEdges);
  TextsToFind(work);
  work.index.Index(statement, work.texts);
  const bool found = ChooseTeams(work, teams);
  work.Release(statement);
  return found;
}
