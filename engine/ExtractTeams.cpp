#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameAnalysis.h"
#include "engine/StopWordFilter.h"
#include "text/Patterns.h"
#include "text/RegEx.h"
#include "text/SubstringSet.h"

namespace {

// Made once: every name is trimmed, twice.
const CString kNameEdges(" :");
const CString kScoreEdges(" :\r\n");

void TrimEdges(CString& text, const CString& edges) {
  text.TrimLeft(edges);
  text.TrimRight(edges);
}

// Where texts first occur in the statement, as CString::Find gives it. A text is looked for in
// the whole statement, not where it was matched, so a name may be found inside an earlier word,
// and a name that lost a stop word from its middle may occur nowhere (-1).
class FirstOccurrences {
 public:
  explicit FirstOccurrences(std::string_view statement) : m_statement(statement) {}

  // The text must stay unchanged until the last At.
  int Add(std::string_view text) {
    m_texts.push_back(text);
    return static_cast<int>(m_texts.size()) - 1;
  }

  void Find() {
    m_positions.assign(m_texts.size(), 0);  // an empty text is found at the start
    std::size_t total = 0;
    for (const std::string_view text : m_texts) total += text.size();
    // A search per text is quickest on the short statements that nearly all are (its cost is at
    // worst the product of the lengths); a long statement with many names is searched for all
    // its names at once, and for each long text on its own, in linear time.
    if (m_statement.size() * total <= kSearchEachLimit) {
      for (std::size_t i = 0; i < m_texts.size(); ++i) m_positions[i] = FindOne(m_texts[i]);
      return;
    }
    SubstringSet shortTexts;
    std::vector<int> ids(m_texts.size(), -1);
    std::unordered_map<std::string_view, int> longTexts;
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
      const std::string_view text = m_texts[i];
      if (text.empty()) continue;
      if (text.size() <= kLongText) {
        ids[i] = shortTexts.Add(text);
      } else if (const auto known = longTexts.find(text); known != longTexts.end()) {
        m_positions[i] = known->second;
      } else {
        m_positions[i] = longTexts[text] = FindLong(text);
      }
    }
    std::vector<int> first(shortTexts.GetCount(), -1);
    shortTexts.Scan(m_statement, [&](int id, std::size_t begin) {
      if (first[id] == -1) first[id] = static_cast<int>(begin);
    });
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
      if (ids[i] != -1) m_positions[i] = first[ids[i]];
    }
  }

  int At(int text) const { return m_positions[text]; }

 private:
  static constexpr std::size_t kSearchEachLimit = 1 << 20;
  // Up to this length the one-pass search reads at most this many bytes from each place where a
  // text's first two bytes stand.
  static constexpr std::size_t kLongText = 256;

  int FindOne(std::string_view text) const {
    const std::size_t at = m_statement.find(text);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
  }

  // Boyer-Moore with its good-suffix rule is linear up to the first occurrence, whatever repeats.
  int FindLong(std::string_view text) const {
    const auto found = std::search(m_statement.begin(), m_statement.end(),
                                   std::boyer_moore_searcher(text.begin(), text.end()));
    return found == m_statement.end() ? -1 : static_cast<int>(found - m_statement.begin());
  }

  std::string_view m_statement;
  std::vector<std::string_view> m_texts;
  std::vector<int> m_positions;
};

struct Candidate {
  CString matched;  // the match, trimmed
  CString name;     // what the stop words leave of it, trimmed
  int matchedAt = -1;
  int nameAt = -1;
  bool dropped = false;
};

// A name right after "at" or "in" is a venue, not a team. Only the two bytes that end three
// before the name's first occurrence are looked at, so "beat Chelsea" and "Spain Chelsea" count
// as well; a name near the start is tested against the statement's first two bytes.
bool FollowsVenueWord(std::string_view statement, int at) {
  const std::string_view before = statement.substr(std::max(at - 3, 0)).substr(0, 2);
  return before == "at" || before == "in";
}

// The bytes that Mid(first, count) of the statement would give, as a range [begin, end).
struct Stretch {
  long long begin;
  long long end;
};

Stretch MidStretch(long long length, long long first, long long count) {
  first = std::max(first, 0ll);
  count = std::max(count, 0ll);
  if (first >= length) return {0, 0};
  return {first, std::min(first + count, length)};
}

// The number of spaces in each stretch, from one pass over the statement.
std::vector<int> SpacesIn(std::string_view statement, const std::vector<Stretch>& stretches) {
  std::vector<long long> marks;
  for (const Stretch& stretch : stretches) {
    marks.push_back(stretch.begin);
    marks.push_back(stretch.end);
  }
  std::sort(marks.begin(), marks.end());
  marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
  std::vector<int> spacesBefore(marks.size(), 0);  // spaces in [marks[0], marks[i])
  for (std::size_t i = 1; i < marks.size(); ++i) {
    const std::string_view between = statement.substr(marks[i - 1], marks[i] - marks[i - 1]);
    spacesBefore[i] =
        spacesBefore[i - 1] + static_cast<int>(std::count(between.begin(), between.end(), ' '));
  }
  auto spacesAt = [&](long long mark) {
    return spacesBefore[std::lower_bound(marks.begin(), marks.end(), mark) - marks.begin()];
  };
  std::vector<int> counts;
  for (const Stretch& stretch : stretches) {
    counts.push_back(spacesAt(stretch.end) - spacesAt(stretch.begin));
  }
  return counts;
}

}  // namespace

bool GameAnalysis::FindTeams(std::string_view statement, TeamNames& teams, CString score) const {
  std::vector<Candidate> raw;
  RegEx(kTeamNamePattern).ForEachMatch(statement, [&](std::string_view match) {
    Candidate& candidate = raw.emplace_back();
    candidate.matched = CString(match);
    TrimEdges(candidate.matched, kNameEdges);
    candidate.name = candidate.matched;
    candidate.dropped = !m_stopWordFilter.Apply(candidate.name);
    TrimEdges(candidate.name, kNameEdges);
  });
  TrimEdges(score, kScoreEdges);
  FirstOccurrences occurrences(statement);
  for (Candidate& candidate : raw) {
    candidate.matchedAt = occurrences.Add(candidate.matched.View());
    candidate.nameAt = candidate.name == candidate.matched ? candidate.matchedAt
                                                           : occurrences.Add(candidate.name.View());
  }
  const int scoreAt = occurrences.Add(score.View());
  occurrences.Find();

  std::vector<const Candidate*> candidates;
  for (const Candidate& candidate : raw) {
    if (FollowsVenueWord(statement, occurrences.At(candidate.matchedAt))) continue;
    if (!candidate.dropped && !candidate.name.IsEmpty()) candidates.push_back(&candidate);
  }

  const int count = static_cast<int>(candidates.size());
  if (count < 2) return false;
  if (count == 2) {
    if (candidates[0]->name == candidates[1]->name) return false;
    teams = {candidates[0]->name, candidates[1]->name};
    return true;
  }

  // Three or more: pick the two names nearest the score, measured in spaces between them.
  const long long length = static_cast<long long>(statement.size());
  const long long scorePosition = occurrences.At(scoreAt);
  const long long scoreLength = score.GetLength();
  std::vector<Stretch> stretches;
  for (const Candidate* candidate : candidates) {
    const long long at = occurrences.At(candidate->nameAt);
    if (at < scorePosition) {
      stretches.push_back(MidStretch(length, at, scorePosition - at));
    } else if (at > scorePosition) {
      stretches.push_back(
          MidStretch(length, scorePosition + scoreLength, at - scorePosition - scoreLength));
    } else {
      stretches.push_back({0, 0});
    }
  }
  std::vector<int> spaces = SpacesIn(statement, stretches);

  // A pick is the last entry whose count falls below its predecessor's (not below the
  // smallest so far), or entry 0 when the counts never fall.
  int firstIndex = 0;
  for (int i = 1; i < count; ++i) {
    if (spaces[i] < spaces[i - 1]) firstIndex = i;
  }
  const Candidate* firstPick = candidates[firstIndex];
  const Candidate* secondPick = candidates[0];
  candidates.erase(candidates.begin() + firstIndex);
  spaces.erase(spaces.begin() + firstIndex);
  for (int i = 1; i < count - 1; ++i) {
    if (spaces[i] < spaces[i - 1]) secondPick = candidates[i];
  }
  if (firstPick->name == secondPick->name) return false;

  // The name that stands earlier in the statement comes first.
  if (occurrences.At(firstPick->nameAt) <= occurrences.At(secondPick->nameAt)) {
    teams = {firstPick->name, secondPick->name};
  } else {
    teams = {secondPick->name, firstPick->name};
  }
  return true;
}
