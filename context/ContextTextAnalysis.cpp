/*
 * Wraps ReadResults as a text analysis that keeps the shared side list and hands each context
 * result to the sink as a filled GameEntry.
 */
#include "context/ContextTextAnalysis.h"

#include "context/ContextAnalysis.h"

GameAnalysis::TextAnalysis MakeContextAnalysis(std::shared_ptr<const SideList> sides) {
  return [sides](std::string_view text, const GameAnalysis::GameSink& onGame) {
    // One entry is reused across results; each field is set anew before every call.
    GameEntry game;
    ReadResults(text, *sides, [&](const ContextResult& result) {
      game.statement = result.sentence;
      game.teams = TeamNames{CString(result.firstTeam), CString(result.secondTeam)};
      game.score = CString(result.score);
      game.outcome = result.outcome;
      game.winner = WinnerName(TeamsText(game.teams), game.outcome);
      game.explanation = result.explanation;
      onGame(game);
    });
  };
}
