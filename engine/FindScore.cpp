#include "engine/ClauseAnalysis.h"
#include "text/Patterns.h"
#include "text/RegEx.h"

namespace {

const CString kScoreBytes("0123456789-");

}  // namespace

bool ClauseAnalysis::FindScore(std::string_view statement, CString& score) const {
  // The first score-like figure wins, even a time of day standing before the dash score.
  bool found = false;
  RegEx(kScorePattern).ForEachMatchWhile(statement, [&](std::string_view match) {
    score.Append(match.data(), match.size());
    found = true;
    return false;
  });
  return found || score.FindOneOf(kScoreBytes) != -1;  // a match begins with a digit
}
