#include "engine/ClauseAnalysis.h"
#include "text/Patterns.h"
#include "text/RegEx.h"

bool ClauseAnalysis::FindScore(std::string_view statement, CString& score) const {
  // The first score-like figure wins, even a time of day standing before the dash score.
  bool found = false;
  RegEx(kScorePattern).ForEachMatch(statement, [&](std::string_view match) {
    if (!found) score.Append(match.data(), match.size());
    found = true;
  });
  return score.FindOneOf("0123456789-") != -1;
}
