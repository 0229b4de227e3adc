/*
 * Add hashes a text with the same Step as Scan, so Scan's running hash at each length finds it
 * through Lookup. A new member is stored by id across m_offsets, m_lengths and m_hashes over
 * m_bytes, and is placed in m_slots. A member of up to kLongMember bytes also sets the filter bits
 * that Scan tests; a longer one gets a TextSearcher instead.
 */
#include "text/SubstringSet.h"

namespace {

std::size_t SlotOf(std::uint64_t hash, std::size_t mask) {
  return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

int SubstringSet::Lookup(std::uint64_t hash, const char* bytes, std::size_t length) const {
  if (m_slots.empty()) return -1;
  const std::size_t mask = m_slots.size() - 1;
  // Probing wraps through the mask, and it always ends: the table is never more than half full, so
  // a free slot always comes.
  for (std::size_t slot = SlotOf(hash, mask);; slot = (slot + 1) & mask) {
    const int id = m_slots[slot];
    if (id == -1) return -1;
    if (m_hashes[id] == hash && m_lengths[id] == length &&
        std::memcmp(m_bytes.data() + m_offsets[id], bytes, length) == 0) {
      return id;
    }
  }
}

void SubstringSet::Insert(int id) {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t slot = SlotOf(m_hashes[id], mask);
  while (m_slots[slot] != -1) slot = (slot + 1) & mask;
  m_slots[slot] = id;
}

int SubstringSet::Add(std::string_view text) {
  std::uint64_t hash = 0;
  for (const char byte : text) hash = Step(hash, byte);
  if (const int id = Lookup(hash, text.data(), text.size()); id != -1) return id;

  const int id = GetCount();
  m_offsets.push_back(m_bytes.size());
  m_bytes.append(text);
  m_lengths.push_back(static_cast<std::uint32_t>(text.size()));
  m_hashes.push_back(hash);
  // At most half full, so that a probe ends soon.
  if (2 * m_lengths.size() > m_slots.size()) {
    // For example, the ninth member makes 18 > 16 slots, so the table grows 16, 32, 64 (the first
    // size of at least 36). Then every member is inserted again.
    std::size_t slots = 16;
    while (slots < 4 * m_lengths.size()) slots *= 2;  // a power of two, for the mask
    m_slots.assign(slots, -1);
    for (int member = 0; member <= id; ++member) Insert(member);
  } else {
    Insert(id);
  }
  if (text.size() > kLongMember) {
    m_longMembers.push_back({id, TextSearcher(text)});
    return id;
  }
  const auto first = static_cast<unsigned char>(text[0]);
  m_firstBytes.set(first);
  if (text.size() >= 2) m_firstPairs.set((first << 8) | static_cast<unsigned char>(text[1]));
  // Every prefix from two bytes up, the whole member included, sets its bit, so Scan's break on a
  // clear bit never stops before a member.
  std::uint64_t prefix = Step(0, text[0]);
  for (std::size_t length = 2; length <= text.size(); ++length) {
    prefix = Step(prefix, text[length - 1]);
    m_prefixes.set(PrefixBit(prefix));
  }
  if (m_isLength.size() <= text.size()) m_isLength.resize(text.size() + 1, false);
  m_isLength[text.size()] = true;
  return id;
}
