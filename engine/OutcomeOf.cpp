#include <algorithm>
#include <string_view>

#include "engine/ClauseAnalysis.h"
#include "text/CString.h"

namespace {

// -1, 0 or 1 as the integer at the start of `left` is below, equal to or above the one at the
// start of `right`, both read as atoi reads them but exactly, however many digits they have:
// atoi wraps modulo 2^32 and would let a ten-digit score lose to a smaller one.
int CompareExactly(std::string_view left, std::string_view right) {
  const auto magnitude = [](std::string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  };
  const DecimalPrefix a = ReadDecimalPrefix(left);
  const DecimalPrefix b = ReadDecimalPrefix(right);
  const std::string_view aDigits = magnitude(a.digits);
  const std::string_view bDigits = magnitude(b.digits);
  const bool aNegative = a.negative && !aDigits.empty();  // -0 is 0
  const bool bNegative = b.negative && !bDigits.empty();
  if (aNegative != bNegative) return aNegative ? -1 : 1;
  int order = 0;
  if (aDigits.size() != bDigits.size()) {
    order = aDigits.size() < bDigits.size() ? -1 : 1;
  } else if (const int compared = aDigits.compare(bDigits); compared != 0) {
    order = compared < 0 ? -1 : 1;
  }
  return aNegative ? -order : order;
}

}  // namespace

GameOutcome ClauseAnalysis::OutcomeOf(CString score) {
  for (int space; (space = score.Find(' ')) != -1;) score.Delete(space, 1);
  // A score holds exactly one separator; a colon figure (a time such as 7:30 taken ahead of
  // the dash score) is split like a dash score.
  const int separator = score.FindOneOf("-:");
  const int order = CompareExactly(score.Left(separator).View(),
                                   score.Right(score.GetLength() - separator - 1).View());
  if (order == 0) return GameOutcome::Draw;
  return order > 0 ? GameOutcome::FirstTeamWon : GameOutcome::SecondTeamWon;
}

CString TeamsText(const TeamNames& teams) { return teams.first + " vs " + teams.second; }

CString WinnerName(const CString& teamsText, GameOutcome outcome) {
  const int separator = teamsText.Find(" vs ");
  switch (outcome) {
    case GameOutcome::FirstTeamWon:
      return teamsText.Left(separator);
    case GameOutcome::SecondTeamWon:
      return teamsText.Right(teamsText.GetLength() - separator - 4);
    case GameOutcome::Draw:
      break;
  }
  return CString();
}
