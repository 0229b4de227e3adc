#include "engine/StopWordFilter.h"

#include <algorithm>
#include <atomic>
#include <climits>

namespace {

std::atomic<std::uint64_t> filtersMade{0};

}  // namespace

StopWordFilter::StopWordFilter(const CStringArray& stopWords) : m_id(++filtersMade) {
  std::vector<int> textOf(stopWords.GetSize(), -1);
  for (int position = 0; position < stopWords.GetSize(); ++position) {
    // An empty entry cuts nothing, and the only candidate equal to it is one that is not kept.
    if (!stopWords[position].IsEmpty())
      textOf[position] = m_entries.Add(stopWords[position].View());
  }
  m_firstListed.assign(m_entries.GetCount() + 1, 0);
  for (const int text : textOf) {
    if (text != -1) ++m_firstListed[text + 1];
  }
  for (std::size_t text = 1; text < m_firstListed.size(); ++text) {
    m_firstListed[text] += m_firstListed[text - 1];
  }
  m_listPositions.resize(m_firstListed.back());
  std::vector<int> filled(m_firstListed.begin(), m_firstListed.end() - 1);
  for (int position = 0; position < static_cast<int>(textOf.size()); ++position) {
    if (textOf[position] != -1) m_listPositions[filled[textOf[position]]++] = position;
  }
}

int StopWordFilter::ListedFrom(int id, int from) const {
  const auto first = m_listPositions.begin() + m_firstListed[id];
  const auto last = m_listPositions.begin() + m_firstListed[id + 1];
  const auto listed = std::lower_bound(first, last, from);
  return listed == last ? -1 : *listed;
}

bool StopWordFilter::Apply(CString& candidate) const {
  // Entries before `next` in the list are done with. A cut can make a later entry occur where it
  // did not, so after each cut the candidate is searched again, for the entries after the one cut.
  for (int next = 0;;) {
    int position = INT_MAX;
    int id = -1;
    std::size_t begin = 0;
    m_entries.Scan(candidate.View(), [&](int found, std::size_t foundBegin) {
      const int listed = ListedFrom(found, next);
      // Only an earlier list position wins, so the first occurrence of the winner is kept.
      if (listed != -1 && listed < position) {
        position = listed;
        id = found;
        begin = foundBegin;
      }
    });
    if (id == -1) return true;
    const int length = m_entries.GetLength(id);
    if (length == candidate.GetLength()) return false;  // it occurs and is as long: equal
    candidate.Delete(static_cast<int>(begin), length);
    next = position + 1;
  }
}
