#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextSearcher.h"

// A set of byte strings searched for all at once: one pass over a subject finds where each member
// occurs. Members are kept in a hash table by content; the pass looks up only where a member's
// first two bytes stand, and from there only the lengths that members have, for as long as the
// bytes read may begin a member, so a subject that holds none of them costs little more than
// reading it, however many there are. A member longer
// than kLongMember is looked for on its own, in linear time, so that no place of the subject is
// read more than kLongMember times.
class SubstringSet {
 public:
  // Adds a copy of a non-empty text and returns its id; equal texts share one id. Ids count
  // from 0.
  int Add(std::string_view text);
  int GetCount() const { return static_cast<int>(m_lengths.size()); }
  int GetLength(int id) const { return static_cast<int>(m_lengths[id]); }

  static constexpr std::size_t kLongMember = 64;

  // Calls `found(id, begin)` for occurrences in `subject`: every member that occurs is reported,
  // first at its first occurrence. Members up to kLongMember bytes are reported at every
  // occurrence, in order of `begin`; the longer ones after them, at their first only.
  template <class Found>
  void Scan(std::string_view subject, Found&& found) const;

 private:
  static std::uint64_t Step(std::uint64_t hash, char byte) {
    return hash * 0x100000001B3ull + static_cast<unsigned char>(byte) + 1;
  }
  static std::size_t PrefixBit(std::uint64_t hash) {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 48);
  }
  int Lookup(std::uint64_t hash, const char* bytes, std::size_t length) const;
  void Insert(int id);

  std::string m_bytes;  // every member, one after another
  std::vector<std::size_t> m_offsets;
  std::vector<std::uint32_t> m_lengths;
  std::vector<std::uint64_t> m_hashes;
  std::vector<int> m_slots;  // open addressing: member ids, -1 for free
  std::bitset<256> m_firstBytes;
  std::bitset<65536> m_firstPairs;  // the first two bytes of members of two bytes or more
  // By hash, whether some member may begin with the bytes hashed: set for each of their prefixes
  // from two bytes up, so that a clear bit ends the lengths tried at a place.
  std::bitset<65536> m_prefixes;
  std::vector<bool> m_isLength;  // by length: whether a member up to kLongMember has it
  struct LongMember {
    int id;
    TextSearcher searcher;
  };
  std::vector<LongMember> m_longMembers;
};

template <class Found>
void SubstringSet::Scan(std::string_view subject, Found&& found) const {
  if (m_lengths.empty()) return;
  const std::size_t size = subject.size();
  for (std::size_t begin = 0; begin < size; ++begin) {
    const auto first = static_cast<unsigned char>(subject[begin]);
    if (!m_firstBytes[first]) continue;
    std::uint64_t hash = Step(0, subject[begin]);
    if (m_isLength[1]) {
      if (const int id = Lookup(hash, subject.data() + begin, 1); id != -1) found(id, begin);
    }
    if (begin + 1 == size ||
        !m_firstPairs[(first << 8) | static_cast<unsigned char>(subject[begin + 1])]) {
      continue;
    }
    const std::size_t longest = std::min(m_isLength.size() - 1, size - begin);
    for (std::size_t length = 2; length <= longest; ++length) {
      hash = Step(hash, subject[begin + length - 1]);
      if (!m_prefixes[PrefixBit(hash)]) break;
      if (!m_isLength[length]) continue;
      if (const int id = Lookup(hash, subject.data() + begin, length); id != -1) found(id, begin);
    }
  }
  for (const LongMember& member : m_longMembers) {
    if (member.searcher.GetLength() > size) continue;
    if (const std::size_t begin = member.searcher.FindIn(subject); begin != std::string_view::npos)
      found(member.id, begin);
  }
}
