#pragma once

#include <atomic>
#include <vector>

#include "text/CString.h"

// An ordered, growable array of CString indexed from 0.
class CStringArray {
 public:
  CStringArray() = default;
  CStringArray(const CStringArray& other) : m_items(other.m_items) {}
  CStringArray& operator=(const CStringArray& other) {
    m_items = other.m_items;
    m_version = NewVersion();
    return *this;
  }

  void Add(const CString& text) {
    m_items.push_back(text);
    m_version = NewVersion();
  }
  int GetSize() const { return static_cast<int>(m_items.size()); }
  void RemoveAt(int index, int count = 1) {
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    m_version = NewVersion();
  }

  // Differs between any two arrays, and changes whenever an array may have changed, so that
  // what is derived from one can be kept for as long as its version stays.
  unsigned long long GetVersion() const { return m_version; }

  CString& operator[](int index) {
    m_version = NewVersion();
    return m_items[index];
  }
  const CString& operator[](int index) const { return m_items[index]; }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  static unsigned long long NewVersion() {
    static std::atomic<unsigned long long> last{0};
    return ++last;
  }

  std::vector<CString> m_items;
  unsigned long long m_version = NewVersion();
};
