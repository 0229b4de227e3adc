#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "text/CString.h"
#include "text/Patterns.h"

// One of the analysis's case-sensitive patterns, whose matches follow the leftmost-longest rule:
// the earliest start, and from there the longest match. Each search resumes right after the
// previous match, and every byte of the text is searched, NUL bytes included. The pattern's
// scanner finds them in linear time, so there is nothing to compile and no search gives up.
class RegEx {
 public:
  explicit RegEx(const Pattern& pattern) : m_scanner(pattern.scanner) {}

  // Appends a copy of every match in `text` to `matches`; returns how many were appended.
  unsigned Grep(std::vector<CString>& matches, const CString& text) const;

  // Calls `onMatch` with each match, a view into `text`, in order of position. Templates, so
  // that a search per statement costs no function object of its own.
  template <class OnMatch>
  void ForEachMatch(std::string_view text, OnMatch&& onMatch) const {
    ForEachMatchWhile(text, [&](std::string_view match) {
      onMatch(match);
      return true;
    });
  }
  // The same until `onMatch` returns false.
  template <class OnMatch>
  void ForEachMatchWhile(std::string_view text, OnMatch&& onMatch) const {
    MatchSpan match;
    for (std::size_t from = 0; from < text.size() && m_scanner(text, from, match);
         from = match.end) {
      if (!onMatch(text.substr(match.begin, match.end - match.begin))) return;
    }
  }

 private:
  PatternScanner m_scanner;
};
