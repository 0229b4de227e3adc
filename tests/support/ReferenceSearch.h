#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/Patterns.h"

// Raised when the reference search gives up because it would take too much work (Boost's own
// complexity bound).
class ReferenceSearchStopped : public std::runtime_error {
 public:
  ReferenceSearchStopped() : std::runtime_error("Max regex search depth exceeded.") {}
};

// A pattern as written, searched by the plain leftmost-longest rule (Boost's match_posix): slow
// on long clauses, and it may give up, but it is the rule itself, so the tests and the fuzz
// target hold the scanners to it. Digits and white space are those of the classic locale.
class ReferenceSearch {
 public:
  // An invalid pattern raises boost::regex_error (a std::runtime_error).
  explicit ReferenceSearch(const char* pattern);
  explicit ReferenceSearch(const Pattern& pattern) : ReferenceSearch(pattern.text) {}
  ~ReferenceSearch();
  ReferenceSearch(const ReferenceSearch&) = delete;
  ReferenceSearch& operator=(const ReferenceSearch&) = delete;

  // Every match in `text`, in order of position, each resuming right after the previous one.
  // Raises ReferenceSearchStopped instead when the search gives up.
  std::vector<std::string> AllMatches(std::string_view text) const;

 private:
  struct Compiled;
  std::unique_ptr<const Compiled> m_compiled;
};
