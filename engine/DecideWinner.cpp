#include "ResultorEngine.h"

CString CResultorEngine::DecideWinner(CString score, CString teams) const {
  const int split = teams.Find(" vs ");
  const CString firstTeam = teams.Left(split);
  const CString secondTeam = teams.Right(teams.GetLength() - split - 4);

  for (int space; (space = score.Find(' ')) != -1;) score.Delete(space, 1);
  // A score holds exactly one separator; a colon figure (a time such as 7:30 taken ahead of
  // the dash score) is split like a dash score.
  const int separator = score.FindOneOf("-:");
  const int left = atoi(score.Left(separator));
  const int right = atoi(score.Right(score.GetLength() - separator - 1));

  if (left == right) return "Winner: Dogfall";
  return "Winner: " + (left > right ? firstTeam : secondTeam);
}
