#include "engine/ClauseAnalysis.h"

#include "text/Patterns.h"
#include "text/RegEx.h"

ClauseAnalysis::ClauseAnalysis(const CStringArray& stopWords) : m_stopWordFilter(stopWords) {}

void ClauseAnalysis::ReadText(std::string_view text, const GameSink& onGame,
                              const TextProgress& onProgress) const {
  GameEntry entry;
  RegEx(kStatementPattern).ForEachMatchWhile(text, [&](std::string_view statement) {
    if (AnalyseStatement(statement, entry)) onGame(entry);
    return !onProgress || onProgress(statement.data() + statement.size() - text.data());
  });
}

// Score, then teams, then winner; a statement that lacks a score or two teams yields no game.
bool ClauseAnalysis::AnalyseStatement(std::string_view statement, GameEntry& entry) const {
  entry.statement = statement;
  entry.score = CString();
  entry.teams = TeamNames();
  if (!FindScore(statement, entry.score)) return false;
  if (!FindTeams(statement, entry.teams, entry.score)) return false;
  entry.outcome = OutcomeOf(entry.score);
  entry.winner = WinnerName(TeamsText(entry.teams), entry.outcome);
  return true;
}
