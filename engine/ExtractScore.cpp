#include <vector>

#include "Patterns.h"
#include "RegEx.h"
#include "ResultorEngine.h"

int CResultorEngine::ExtractScore(const CString& statement, CString& score) const {
  std::vector<CString> matches;
  RegEx(kScorePattern, false).Grep(matches, statement);
  // The first score-like figure wins, even a time of day standing before the dash score.
  if (!matches.empty()) score += matches.front();
  return score.FindOneOf("0123456789-") == -1 ? 0 : 1;
}
