/*
 * Runs the context analysis on a text and turns each result into a game for the document-analysis
 * sink, with the winner worked out from the team names and the outcome.
 */
#include "context/ContextGameAnalysis.h"

#include <utility>

#include "context/ContextAnalysis.h"

ContextGameAnalysis::ContextGameAnalysis(std::shared_ptr<const SideList> sides, bool traceLosers)
    : m_sides(std::move(sides)), m_traceLosers(traceLosers) {}

void ContextGameAnalysis::ReadText(std::string_view text, const GameSink& onGame,
                                   const TextProgress& onProgress) const {
  // One entry is reused for every result, and each result overwrites every field set here before
  // onGame sees it.
  GameEntry game;
  ReadResults(
      text, *m_sides,
      [&](const ContextResult& result) {
        game.statement = result.statement;
        game.teams = TeamNames{CString(result.firstTeam), CString(result.secondTeam)};
        game.score = CString(result.score);
        game.outcome = result.outcome;
        game.winner = WinnerName(TeamsText(game.teams), game.outcome);
        game.explanation = result.explanation;
        onGame(game);
      },
      onProgress, m_traceLosers);
}
