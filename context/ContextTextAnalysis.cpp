#include "context/ContextTextAnalysis.h"

#include "context/ContextAnalysis.h"

CResultorEngine::TextAnalysis MakeContextAnalysis(std::shared_ptr<const SideList> sides) {
  return [sides](std::string_view text, const CResultorEngine::GameEntrySink& onEntry) {
    GameEntry entry;
    ReadResults(text, *sides, [&](const ContextResult& result) {
      entry.statement = result.sentence;
      entry.teams = CString(result.firstTeam) + " vs " + CString(result.secondTeam);
      entry.score = CString(result.score);
      entry.outcome = result.outcome;
      entry.winnerLine = WinnerLine(entry.teams, entry.outcome);
      onEntry(entry);
    });
  };
}
