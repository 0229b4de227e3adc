#include "engine/ClauseAnalysis.h"
#include "text/Patterns.h"
#include "text/RegEx.h"

namespace {

const CString kScoreBytes("0123456789-");

}  // namespace

bool ClauseAnalysis::FindScore(std::string_view statement, CString& score) const {
  // The first score-like figure wins, even a time of day standing before the dash score.
  RegEx(kScorePattern).ForEachMatchWhile(statement, [&](std::string_view match) {
    score.Append(match.data(), match.size());
    return false;
  });
  return score.FindOneOf(kScoreBytes) != -1;
}
