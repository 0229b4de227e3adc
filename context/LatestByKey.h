#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// A key of one or two texts: "6-3 6-2" and "Ruiz", or a trait's key and the trait.
struct TextKey {
  std::string_view first;
  std::string_view second;
  bool operator==(const TextKey&) const = default;
};

// Records by a key that each record gives (`keyOf(record)`), the latest made for each key. The
// records lie in one array and an open-addressed table of their numbers finds them: a fraction
// of the room of a node map, which an article of a few hundred results never notices and a
// document of millions does. At most `limit` records are made in a generation; the one before
// is then forgotten, so that the room stays bounded whatever the document, and only what was
// met longest ago is lost.
template <class Record>
class LatestByKey {
 public:
  explicit LatestByKey(std::size_t limit) : m_limit(limit) {}

  void SetLimit(std::size_t limit) { m_limit = limit; }

  template <class KeyOf>
  const Record* Find(const TextKey& key, const KeyOf& keyOf) const {
    if (const Record* found = m_now.Find(key, keyOf)) return found;
    return m_before.Find(key, keyOf);
  }

  // The record of `key` in the current generation: a copy of the older one's when only that one
  // has it, else `fresh`.
  template <class KeyOf>
  Record& Take(const TextKey& key, const KeyOf& keyOf, const Record& fresh) {
    if (Record* found = m_now.Find(key, keyOf)) return *found;
    if (m_now.records.size() >= m_limit) {
      m_before = std::move(m_now);
      m_now = Generation();
    }
    const Record* older = m_before.Find(key, keyOf);
    return m_now.Add(key, older ? *older : fresh, keyOf);
  }

 private:
  struct Generation {
    std::vector<Record> records;
    // Each slot holds a record's number plus one; 0 is an empty slot.
    std::vector<std::uint32_t> slots;

    static std::size_t Hash(const TextKey& key) {
      const std::hash<std::string_view> hash;
      return hash(key.first) ^ (hash(key.second) * 0x9E3779B97F4A7C15ull);
    }
    template <class KeyOf>
    std::size_t SlotOf(const TextKey& key, const KeyOf& keyOf) const {
      const std::size_t mask = slots.size() - 1;
      std::size_t slot = Hash(key) & mask;
      while (slots[slot] != 0 && !(keyOf(records[slots[slot] - 1]) == key)) {
        slot = (slot + 1) & mask;
      }
      return slot;
    }
    template <class KeyOf>
    const Record* Find(const TextKey& key, const KeyOf& keyOf) const {
      if (slots.empty()) return nullptr;
      const std::uint32_t number = slots[SlotOf(key, keyOf)];
      return number == 0 ? nullptr : &records[number - 1];
    }
    template <class KeyOf>
    Record* Find(const TextKey& key, const KeyOf& keyOf) {
      return const_cast<Record*>(std::as_const(*this).Find(key, keyOf));
    }
    template <class KeyOf>
    Record& Add(const TextKey& key, const Record& record, const KeyOf& keyOf) {
      // At most half the slots are taken, so that a search ends soon at an empty one.
      if ((records.size() + 1) * 2 > slots.size()) Grow(keyOf);
      records.push_back(record);
      slots[SlotOf(key, keyOf)] = static_cast<std::uint32_t>(records.size());
      return records.back();
    }
    template <class KeyOf>
    void Grow(const KeyOf& keyOf) {
      std::vector<std::uint32_t> grown(slots.empty() ? 64 : slots.size() * 2);
      slots.swap(grown);
      const std::size_t mask = slots.size() - 1;
      for (std::uint32_t number = 1; number <= records.size(); ++number) {
        std::size_t slot = Hash(keyOf(records[number - 1])) & mask;
        while (slots[slot] != 0) slot = (slot + 1) & mask;
        slots[slot] = number;
      }
    }
  };

  std::size_t m_limit;
  Generation m_now;
  Generation m_before;
};
