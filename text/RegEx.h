#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "CString.h"

// Raised when a search gives up because it would take too much work (the matcher's own
// complexity bound); the matches found so far are lost.
class RegExWorkLimitExceeded : public std::runtime_error {
 public:
  RegExWorkLimitExceeded() : std::runtime_error("Max regex search depth exceeded.") {}
};

// One compiled, case-sensitive pattern whose matches follow the leftmost-longest rule: the
// earliest start, and from there the longest match. An invalid pattern raises
// boost::bad_expression (a std::runtime_error).
class RegEx {
 public:
  RegEx(const char* pattern, bool caseFolding);
  ~RegEx();
  RegEx(const RegEx&) = delete;
  RegEx& operator=(const RegEx&) = delete;

  // Appends a copy of every match in `text` to `matches`, in order of position, each search
  // resuming right after the previous match; returns how many were appended. Every byte of
  // `text` is searched, NUL bytes included.
  unsigned Grep(std::vector<CString>& matches, const CString& text, unsigned flags = 0) const;

  // While one of these lives, every RegEx built matches by the plain leftmost-longest search,
  // whatever its pattern: the reference against which the faster rule is checked.
  class ReferenceRuleScope {
   public:
    ReferenceRuleScope();
    ~ReferenceRuleScope();
    ReferenceRuleScope(const ReferenceRuleScope&) = delete;
    ReferenceRuleScope& operator=(const ReferenceRuleScope&) = delete;
  };

 private:
  struct Compiled;
  std::unique_ptr<Compiled> m_compiled;
};
