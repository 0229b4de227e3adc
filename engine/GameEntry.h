#pragma once

#include <string_view>

#include "text/CString.h"

// Which side a score favours: its first number belongs to the first team.
enum class GameOutcome { FirstTeamWon, SecondTeamWon, Draw };

// The two names that team extraction chose, in statement order.
struct TeamNames {
  CString first;
  CString second;
};

// One game that a related statement reports.
struct GameEntry {
  std::string_view statement;  // into the document text, valid while the analysis runs
  TeamNames teams;
  CString score;  // as found in the statement
  GameOutcome outcome = GameOutcome::Draw;
  CString winner;  // the winning team's name; empty for a draw
};

// The teams text as the report shows it: first team, " vs ", second team.
CString TeamsText(const TeamNames& teams);

// The winner's name as the teams text names it. The text is split at its first " vs ", so a
// first team whose own name holds " vs " gives away the rest of it to the second.
CString WinnerName(const CString& teamsText, GameOutcome outcome);
