/*
 * An ordered list of CString values, copied in by Add, indexed with operator[] and walked
 * read-only by range-for through begin and end.
 */
#pragma once

#include <vector>

#include "text/CString.h"

// An ordered, growable array of CString indexed from 0.
class CStringArray {
 public:
  void Add(const CString& text) { m_items.push_back(text); }
  int GetSize() const { return static_cast<int>(m_items.size()); }
  // Requires 0 <= index and index + count <= GetSize(); the later items shift down.
  void RemoveAt(int index, int count = 1) {
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
  }

  CString& operator[](int index) { return m_items[index]; }
  const CString& operator[](int index) const { return m_items[index]; }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  std::vector<CString> m_items;
};
