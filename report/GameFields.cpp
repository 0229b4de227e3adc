#include "report/GameFields.h"

#include <algorithm>
#include <string_view>

#include "text/Utf8Text.h"

GameFields GameFieldsInUtf8(const GameEntry& game, bool explain) {
  const GameExplanation& explanation = game.explanation;
  const std::string_view fields[] = {
      game.statement,      game.teams.first.View(),  game.teams.second.View(),
      game.score.View(),   WinningTeam(game).View(), explanation.rule,
      explanation.keyWord, explanation.subject,      explanation.opponent};
  const auto end = std::begin(fields) + (explain ? std::size(fields) : 5);
  const bool utf8 = std::all_of(std::begin(fields), end, IsValidUtf8);
  const auto text = [utf8](std::string_view bytes) {
    return utf8 ? std::string(bytes) : Windows1252ToUtf8(bytes);
  };
  GameFields result;
  result.statement = text(fields[0]);
  result.firstTeam = text(fields[1]);
  result.secondTeam = text(fields[2]);
  result.score = text(fields[3]);
  result.winner = text(fields[4]);
  if (explain) {
    result.rule = text(fields[5]);
    result.keyWord = text(fields[6]);
    result.subject = text(fields[7]);
    result.opponent = text(fields[8]);
  }
  return result;
}
