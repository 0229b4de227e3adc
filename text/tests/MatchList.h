#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/CString.h"
#include "text/Patterns.h"
#include "text/RegEx.h"

// Match lists as std::string, so that gtest prints them and NUL bytes stay visible.
using MatchList = std::vector<std::string>;

inline MatchList GrepAll(const Pattern& pattern, std::string_view text) {
  const RegEx expression(pattern);
  std::vector<CString> matches;
  expression.Grep(matches, CString(text));
  MatchList result;
  for (const CString& match : matches) result.emplace_back(match.View());
  return result;
}
