#include "engine/ClauseAnalysis.h"

#include "text/Patterns.h"
#include "text/RegEx.h"

ClauseAnalysis::ClauseAnalysis(const CStringArray& stopWords) : m_stopWordFilter(stopWords) {}

void ClauseAnalysis::ReadText(std::string_view text, const GameSink& onGame,
                              const TextProgress& onProgress) const {
  GameEntry entry;
  CString teamsText;
  TeamScratch scratch;
  RegEx(kStatementPattern).ForEachMatchWhile(text, [&](std::string_view statement) {
    if (AnalyseStatement(statement, entry, teamsText, scratch)) onGame(entry);
    return !onProgress || onProgress(statement.data() + statement.size() - text.data());
  });
}

namespace {

const CString kTeamsSeparator(" vs ");

// The winner's name as the teams text splits it. Its first " vs " is the one between the names
// unless the first holds one or ends in " vs"; only then is the text put together and split.
void AssignWinner(GameEntry& entry, CString& teamsText) {
  const CString& first = entry.teams.first;
  if (entry.outcome == GameOutcome::Draw) {
    entry.winner.Empty();
  } else if (first.Find(kTeamsSeparator) != -1 ||
             first.RightView(3) == kTeamsSeparator.LeftView(3)) {
    AssignTeamsText(teamsText, entry.teams);
    AssignWinnerName(entry.winner, teamsText, entry.outcome);
  } else {
    entry.winner =
        entry.outcome == GameOutcome::FirstTeamWon ? entry.teams.first : entry.teams.second;
  }
}

}  // namespace

// Score, then teams, then winner; a statement that lacks a score or two teams yields no game.
bool ClauseAnalysis::AnalyseStatement(std::string_view statement, GameEntry& entry,
                                      CString& teamsText, TeamScratch& scratch) const {
  entry.statement = statement;
  entry.score.Empty();
  entry.teams.first.Empty();
  entry.teams.second.Empty();
  if (!FindScore(statement, entry.score)) return false;
  if (!FindTeams(statement, entry.teams, entry.score, scratch)) return false;
  entry.outcome = OutcomeOf(entry.score);
  AssignWinner(entry, teamsText);
  return true;
}
