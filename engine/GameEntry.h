#pragma once

#include <span>
#include <string_view>

#include "text/CString.h"

// Which side a score favours: its first number belongs to the first team.
enum class GameOutcome { FirstTeamWon, SecondTeamWon, Draw };

// The two names that team extraction chose, in statement order.
struct TeamNames {
  CString first;
  CString second;
};

// A reading of the same score that another rule's beat, and what decided it: "nearer-key-word",
// "priority", or the guard that refused it ("guard:not-a-side", "guard:one-side").
struct LostExplanation {
  std::string_view rule;
  std::string_view keyWord;
  std::string_view subject;
  std::string_view opponent;
  std::string_view decidedBy;
};

// Why an analysis gave a game, for a reader to check it: the rule that read the statement, the
// word that gave it away, and the two sides as the rule weighed them (the subject of the
// statement and its opponent); when the readings that lost were asked for, those too. Each views
// the document text or a static name; all are empty for an analysis that explains nothing.
struct GameExplanation {
  std::string_view rule;
  std::string_view keyWord;
  std::string_view subject;
  std::string_view opponent;
  std::span<const LostExplanation> lost;
};

// One game that a related statement reports.
struct GameEntry {
  std::string_view statement;  // into the document text, valid while the analysis runs
  TeamNames teams;
  CString score;  // as found in the statement
  GameOutcome outcome = GameOutcome::Draw;
  CString winner;  // the winning team's name as the text report splits it; empty for a draw
  GameExplanation explanation;
};

// The chosen name of the team that the outcome favours; empty for a draw. Machine-readable
// formats give this one, so that it always equals one of their team fields.
inline const CString& WinningTeam(const GameEntry& game) {
  static const CString none;
  switch (game.outcome) {
    case GameOutcome::FirstTeamWon:
      return game.teams.first;
    case GameOutcome::SecondTeamWon:
      return game.teams.second;
    case GameOutcome::Draw:
      break;
  }
  return none;
}

// The teams text as the report shows it: first team, " vs ", second team.
CString TeamsText(const TeamNames& teams);
// The same into `text`, whose room is kept.
void AssignTeamsText(CString& text, const TeamNames& teams);

// The winner's name as the teams text names it. The text is split at its first " vs ", so a
// first team whose own name holds " vs " gives away the rest of it to the second.
CString WinnerName(const CString& teamsText, GameOutcome outcome);
// The same into `winner`, whose room is kept.
void AssignWinnerName(CString& winner, const CString& teamsText, GameOutcome outcome);
