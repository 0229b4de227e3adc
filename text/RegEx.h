#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "text/CString.h"
#include "text/Patterns.h"

// Raised when a search gives up because it would take too much work (the matcher's own
// complexity bound); the matches found so far are lost.
class RegExWorkLimitExceeded : public std::runtime_error {
 public:
  RegExWorkLimitExceeded() : std::runtime_error("Max regex search depth exceeded.") {}
};

// One case-sensitive pattern whose matches follow the leftmost-longest rule: the earliest start,
// and from there the longest match. Each search resumes right after the previous match, and
// every byte of the text is searched, NUL bytes included.
class RegEx {
 public:
  // One of the analysis's patterns, searched by its scanner: nothing to compile, no work limit.
  explicit RegEx(const Pattern& pattern);
  // Any pattern, compiled and searched by the reference rule. An invalid pattern raises
  // boost::bad_expression (a std::runtime_error).
  RegEx(const char* pattern, bool caseFolding);
  ~RegEx();
  RegEx(const RegEx&) = delete;
  RegEx& operator=(const RegEx&) = delete;

  // Appends a copy of every match in `text` to `matches`; returns how many were appended.
  unsigned Grep(std::vector<CString>& matches, const CString& text) const;

  // Calls `onMatch` with each match, a view into `text`, in order of position. A search that can
  // stop at its work limit finishes before the first call, so a stopped search hands on nothing.
  void ForEachMatch(std::string_view text,
                    const std::function<void(std::string_view)>& onMatch) const;

  // While one of these lives, every RegEx built compiles its pattern's text and matches by the
  // plain leftmost-longest search: the reference against which the scanners are checked.
  class ReferenceRuleScope {
   public:
    ReferenceRuleScope();
    ~ReferenceRuleScope();
    ReferenceRuleScope(const ReferenceRuleScope&) = delete;
    ReferenceRuleScope& operator=(const ReferenceRuleScope&) = delete;
  };

 private:
  struct Compiled;
  PatternScanner m_scanner = nullptr;
  std::unique_ptr<const Compiled> m_compiled;  // only for the reference rule
};
