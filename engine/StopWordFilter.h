#pragma once

#include <cstdint>
#include <vector>

#include "text/CString.h"
#include "text/CStringArray.h"
#include "text/SubstringSet.h"

// The stop-word rule for one candidate team name: each entry in list order drops a candidate
// equal to it and otherwise cuts its first occurrence out of the candidate. Entries are found
// all at once, so a candidate that holds none costs one pass over its bytes, however long the
// list; only the entries that occur are visited, in list order.
class StopWordFilter {
 public:
  explicit StopWordFilter(const CStringArray& stopWords);

  // False when an entry dropped the candidate; otherwise `candidate` holds what is left of it.
  bool Apply(CString& candidate) const;
  // A number that no filter made of another list has, so that what a filter made of a name can
  // be kept for it; a copy has its original's.
  std::uint64_t GetId() const { return m_id; }

 private:
  // The first list position at or after `from` that holds entry text `id`, or -1.
  int ListedFrom(int id, int from) const;

  std::uint64_t m_id;
  SubstringSet m_entries;
  // Per entry text, the list positions that hold it, ascending: those of text `id` are
  // m_listPositions[m_firstListed[id]] up to m_listPositions[m_firstListed[id + 1]].
  std::vector<int> m_firstListed;
  std::vector<int> m_listPositions;
};
