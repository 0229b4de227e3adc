#pragma once

#include <cstddef>
#include <string_view>

// One match as byte positions into the searched text: [begin, end).
struct MatchSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Finds the first match that begins at or after `from`, by the leftmost-longest rule of the
// pattern it is named after (Patterns.h); false when there is none. Each runs in time linear in
// the bytes it looks at and never looks at a byte twice in the course of one Grep, whatever the
// text holds, so no search has a work limit to reach.
using PatternScanner = bool (*)(std::string_view text, std::size_t from, MatchSpan& match);

bool ScanStatement(std::string_view text, std::size_t from, MatchSpan& match);
bool ScanScore(std::string_view text, std::size_t from, MatchSpan& match);
bool ScanTeamName(std::string_view text, std::size_t from, MatchSpan& match);
