#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
constexpr char kNameEdgeBytes[] = " :";
constexpr char kScoreEdgeBytes[] = " :\r\n";
const CString kNameEdges(kNameEdgeBytes);

void TrimEdges(CString& text, const CString& edges) {
  text.TrimLeft(edges);
  text.TrimRight(edges);
}

// A text that the team-name pattern matched and what the stop words make of it. Both follow from
// the matched bytes without their edges and the stop-word list alone, so a name is worked out
// once, however often statements repeat it, with or without edges.
struct NameMatch {
  CString matched;  // trimmed
  // What the stop words leave of it, trimmed again. Most names are left as they are: only a cut
  // one takes room of its own, which is kept for the next name cut.
  std::unique_ptr<CString> cut;
  // The last statement that matched it, and its place among that statement's distinct names.
  std::uint64_t statement = 0;
  int index = 0;
  bool isCut = false;
  bool isStopWord = false;  // an entry equals it, as matched or after cuts

  const CString& Name() const { return isCut ? *cut : matched; }
};

void Assign(CString& text, std::string_view bytes) {
  text.Empty();
  text.Append(bytes.data(), bytes.size());
}

// `text` as TrimLeft and TrimRight with `edges` leave it; the edges are known when compiled, so
// each byte is compared in place.
template <std::size_t N>
std::string_view Trimmed(std::string_view text, const char (&edges)[N]) {
  const auto isEdge = [&edges](char byte) {
    return std::any_of(edges, edges + N - 1, [byte](char edge) { return edge == byte; });
  };
  while (!text.empty() && isEdge(text.front())) text.remove_prefix(1);
  while (!text.empty() && isEdge(text.back())) text.remove_suffix(1);
  return text;
}

// Into `name`, whose room is kept; `left` is room for what the stop words leave.
void WorkOut(std::string_view trimmed, const StopWordFilter& stopWords, NameMatch& name,
             CString& left) {
  Assign(name.matched, trimmed);
  Assign(left, trimmed);
  name.isStopWord = !stopWords.Apply(left);
  // Uncut, it is the matched text, trimmed already.
  name.isCut = left.GetLength() != name.matched.GetLength();
  if (name.isCut) {
    TrimEdges(left, kNameEdges);
    if (!name.cut) name.cut = std::make_unique<CString>();
    std::swap(*name.cut, left);
  }
  name.statement = 0;
}

// Looked up by the trimmed matched bytes, without a copy of them. Names are short: FNV-1a over
// their bytes costs less than the standard hash's set-up.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : text) {
      hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    }
    return static_cast<std::size_t>(hash);
  }
};

// Each key views its own entry's `matched`, which a node keeps in place.
using KnownNames = std::unordered_map<std::string_view, NameMatch, TextHash>;

// What the rule works in, kept from one statement to the next. What a long statement made it grow
// is given back once it is done.
struct TeamWork {
  // The names met, for the stop-word list `stopWords`, and the number of statements read. A
  // report's games repeat a few hundred names at most: past kKnownNames all are let go, their
  // room kept for the next ones, so that keeping them costs some tens of KB.
  KnownNames known;
  std::vector<KnownNames::node_type> spare;
  CString left;  // what the stop words leave of the name being worked out
  std::uint64_t stopWords = 0;
  std::uint64_t statements = 0;
  // The statement's distinct names, and its matches in order as indices into them. A clause of
  // thousands of names repeats a few of them, and then costs room and time for those few.
  std::vector<const NameMatch*> distinct;
  std::vector<int> inOrder;
  std::vector<std::string_view> texts;
  StatementIndex index;
  std::vector<char> isCandidate;
  std::vector<int> candidates;
  std::vector<int> nameAt;
  std::vector<int> spaces;
  std::string_view score;  // trimmed

  static constexpr std::size_t kKnownNames = 1 << 8;

  void LetGoOfNames() {
    while (!known.empty()) {
      KnownNames::node_type node = known.extract(known.begin());
      if (spare.size() < 2 * kKnownNames) spare.push_back(std::move(node));
    }
    // The table of a statement of many names goes too.
    if (known.bucket_count() > 4 * kKnownNames) known = KnownNames();
  }

  NameMatch& Known(std::string_view match, const StopWordFilter& stopWords) {
    const std::string_view trimmed = Trimmed(match, kNameEdgeBytes);
    if (const auto found = known.find(trimmed); found != known.end()) return found->second;
    KnownNames::node_type node;
    if (spare.empty()) {
      node = known.extract(known.try_emplace(trimmed).first);
    } else {
      node = std::move(spare.back());
      spare.pop_back();
    }
    WorkOut(trimmed, stopWords, node.mapped(), left);
    node.key() = node.mapped().matched.View();
    return known.insert(std::move(node)).position->second;
  }

  void Release(std::string_view statement) {
    // Each part but the names met holds at most a few times the statement's length.
    constexpr std::size_t kLongStatement = 1 << 16;
    if (statement.size() > kLongStatement) {
      *this = TeamWork();
    } else if (known.size() > kKnownNames) {
      LetGoOfNames();
    }
  }
};

void MatchNames(std::string_view statement, const StopWordFilter& stopWords, TeamWork& work) {
  if (work.stopWords != stopWords.GetId()) {
    work.LetGoOfNames();
    work.stopWords = stopWords.GetId();
  }
  const std::uint64_t current = ++work.statements;
  work.distinct.clear();
  work.inOrder.clear();
  RegEx(kTeamNamePattern).ForEachMatch(statement, [&](std::string_view match) {
    NameMatch& name = work.Known(match, stopWords);
    if (name.statement != current) {
      name.statement = current;
      name.index = static_cast<int>(work.distinct.size());
      work.distinct.push_back(&name);
    }
    work.inOrder.push_back(name.index);
  });
}

// Every text whose first occurrence the rule asks for, listed only when the index needs them.
void IndexStatement(std::string_view statement, TeamWork& work) {
  std::size_t total = work.score.size();
  for (const NameMatch* name : work.distinct) {
    total += name->matched.View().size() + name->Name().View().size();
  }
  if (StatementIndex::SearchesEach(statement.size(), total)) {
    work.index.IndexForSearches(statement);
    return;
  }
  work.texts.clear();
  for (const NameMatch* name : work.distinct) {
    work.texts.push_back(name->matched.View());
    // An uncut name is what it matched: the text is found once for both.
    if (name->isCut) work.texts.push_back(name->cut->View());
  }
  work.texts.push_back(work.score);
  work.index.Index(statement, work.texts);
}

// Whether the two letters before a name are `word`, compared without a call.
bool IsWord(std::string_view letters, const char (&word)[3]) {
  return letters.size() == 2 && letters[0] == word[0] && letters[1] == word[1];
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
  const std::vector<const NameMatch*>& distinct = work.distinct;
  const int distinctCount = static_cast<int>(distinct.size());
  const std::string_view score = work.score;
  std::vector<char>& isCandidate = work.isCandidate;
  isCandidate.clear();
  for (const NameMatch* match : distinct) {
    const std::string_view before =
        statement.LettersBefore(statement.FirstOccurrence(match->matched.View()));
    isCandidate.push_back(!IsWord(before, "at") && !IsWord(before, "in") && !match->isStopWord &&
                          !match->Name().IsEmpty());
  }
  std::vector<int>& candidates = work.candidates;  // distinct names, one a match
  candidates.clear();
  for (const int match : work.inOrder) {
    if (isCandidate[match]) candidates.push_back(match);
  }
  const auto name = [&](int candidate) -> const CString& { return distinct[candidate]->Name(); };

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
  nameAt.assign(distinctCount, -1);
  for (int i = 0; i < distinctCount; ++i) {
    if (isCandidate[i]) nameAt[i] = statement.FirstOccurrence(name(i).View());
  }
  const int scoreAt = statement.FirstOccurrence(score);
  std::vector<int>& spaces = work.spaces;
  spaces.clear();
  for (const int candidate : candidates) {
    spaces.push_back(
        SpacesToScore(statement, nameAt[candidate], scoreAt, static_cast<long long>(score.size())));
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

struct TeamScratch::Room {
  TeamWork work;
};

TeamScratch::TeamScratch() : m_room(std::make_unique<Room>()) {}
TeamScratch::~TeamScratch() = default;

bool ClauseAnalysis::FindTeams(std::string_view statement, TeamNames& teams,
                               const CString& score) const {
  TeamScratch scratch;
  return FindTeams(statement, teams, score, scratch);
}

bool ClauseAnalysis::FindTeams(std::string_view statement, TeamNames& teams, const CString& score,
                               TeamScratch& scratch) const {
  TeamWork& work = scratch.m_room->work;
  MatchNames(statement, m_stopWordFilter, work);
  // The score is only looked for: trimmed as a view.
  work.score = Trimmed(score.View(), kScoreEdgeBytes);
  IndexStatement(statement, work);
  const bool found = ChooseTeams(work, teams);
  work.Release(statement);
  return found;
}
