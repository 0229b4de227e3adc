#pragma once

#include <string_view>

#include "text/CString.h"

// The teams text split at its first " vs ", as the winner is decided.
inline CString FirstTeamOf(const CString& teams) { return teams.Left(teams.Find(" vs ")); }
inline CString SecondTeamOf(const CString& teams) {
  return teams.Right(teams.GetLength() - teams.Find(" vs ") - 4);
}

// Which side a score favours: its first number belongs to the first team.
enum class GameOutcome { FirstTeamWon, SecondTeamWon, Draw };

// One game that a related statement reports: what a report entry shows.
struct GameEntry {
  std::string_view statement;  // into the document text, valid while the analysis runs
  CString teams;               // first team, " vs ", second team
  CString score;               // as found in the statement
  GameOutcome outcome = GameOutcome::Draw;
  CString winnerLine;  // "Winner: " and a team, or "Winner: Dogfall"

  CString FirstTeam() const { return FirstTeamOf(teams); }
  CString SecondTeam() const { return SecondTeamOf(teams); }
};

// "Winner: " and the team that `outcome` names in the teams text, or "Winner: Dogfall".
CString WinnerLine(const CString& teams, GameOutcome outcome);
