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

const CString kTeamsSeparator(" vs ");
const CString kScoreSeparators("-:");

int CompareNumbers(const CString& score) {
  // A score holds exactly one separator; a colon figure (a time such as 7:30 taken ahead of
  // the dash score) is split like a dash score.
  const int separator = score.FindOneOf(kScoreSeparators);
  return CompareExactly(score.LeftView(separator),
                        score.RightView(score.GetLength() - separator - 1));
}

constexpr int kNotShort = 2;

// -1, 0 or 1 for a score of two runs of at most nine digits around its one separator, compared
// as CompareNumbers compares them; kNotShort for any other score.
int CompareShortNumbers(std::string_view score) {
  constexpr std::size_t kDigits = 9;  // below 2^31 whatever the digits
  long long numbers[2] = {0, 0};
  std::size_t digits[2] = {0, 0};
  int side = 0;
  for (const char byte : score) {
    if (byte >= '0' && byte <= '9') {
      if (++digits[side] > kDigits) return kNotShort;
      numbers[side] = numbers[side] * 10 + (byte - '0');
    } else if ((byte == '-' || byte == ':') && side == 0 && digits[0] != 0) {
      side = 1;
    } else {
      return kNotShort;
    }
  }
  if (digits[1] == 0) return kNotShort;
  return numbers[0] == numbers[1] ? 0 : (numbers[0] < numbers[1] ? -1 : 1);
}

}  // namespace

GameOutcome ClauseAnalysis::OutcomeOf(const CString& score) {
  // Most scores are a few digits on either side of the separator, without spaces to take out.
  int order = CompareShortNumbers(score.View());
  if (order != kNotShort) {
    // compared already
  } else if (score.Find(' ') == -1) {
    order = CompareNumbers(score);
  } else {
    CString spaceless = score;
    for (int space; (space = spaceless.Find(' ')) != -1;) spaceless.Delete(space, 1);
    order = CompareNumbers(spaceless);
  }
  if (order == 0) return GameOutcome::Draw;
  return order > 0 ? GameOutcome::FirstTeamWon : GameOutcome::SecondTeamWon;
}

CString TeamsText(const TeamNames& teams) {
  CString text;
  AssignTeamsText(text, teams);
  return text;
}

void AssignTeamsText(CString& text, const TeamNames& teams) {
  text.Empty();
  for (const CString* piece : {&teams.first, &kTeamsSeparator, &teams.second}) {
    text.Append(piece->View().data(), piece->View().size());
  }
}

CString WinnerName(const CString& teamsText, GameOutcome outcome) {
  CString winner;
  AssignWinnerName(winner, teamsText, outcome);
  return winner;
}

void AssignWinnerName(CString& winner, const CString& teamsText, GameOutcome outcome) {
  const int separator = teamsText.Find(kTeamsSeparator);
  std::string_view name;
  switch (outcome) {
    case GameOutcome::FirstTeamWon:
      name = teamsText.LeftView(separator);
      break;
    case GameOutcome::SecondTeamWon:
      name = teamsText.RightView(teamsText.GetLength() - separator - 4);
      break;
    case GameOutcome::Draw:
      break;
  }
  winner.Empty();
  winner.Append(name.data(), name.size());
}
