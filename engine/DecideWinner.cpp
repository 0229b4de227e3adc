#include "GameEntry.h"
#include "ResultorEngine.h"

GameOutcome CResultorEngine::DecideOutcome(CString score) const {
  for (int space; (space = score.Find(' ')) != -1;) score.Delete(space, 1);
  // A score holds exactly one separator; a colon figure (a time such as 7:30 taken ahead of
  // the dash score) is split like a dash score.
  const int separator = score.FindOneOf("-:");
  const int left = atoi(score.Left(separator));
  const int right = atoi(score.Right(score.GetLength() - separator - 1));
  if (left == right) return GameOutcome::Draw;
  return left > right ? GameOutcome::FirstTeamWon : GameOutcome::SecondTeamWon;
}

CString CResultorEngine::DecideWinner(CString score, CString teams) const {
  GameEntry entry;
  entry.teams = teams;
  switch (DecideOutcome(score)) {
    case GameOutcome::FirstTeamWon:
      return "Winner: " + entry.FirstTeam();
    case GameOutcome::SecondTeamWon:
      return "Winner: " + entry.SecondTeam();
    case GameOutcome::Draw:
      break;
  }
  return "Winner: Dogfall";
}
