#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "context/ContextAnalysis.h"

// Each result of the text as "first vs second, score, winner" ("draw" for none), read with a
// side list of `sideLines`.
inline std::vector<std::string> ResultStrings(const std::string& text, std::string_view sideLines) {
  SideList sides;
  sides.AddLines(sideLines);
  std::vector<std::string> results;
  ReadResults(text, sides, [&](const ContextResult& result) {
    std::string winner = "draw";
    if (result.outcome == GameOutcome::FirstTeamWon) winner = result.firstTeam;
    if (result.outcome == GameOutcome::SecondTeamWon) winner = result.secondTeam;
    results.push_back(result.firstTeam + " vs " + result.secondTeam + ", " +
                      std::string(result.score) + ", " + winner);
  });
  return results;
}
