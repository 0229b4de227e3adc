#include "report/GameFields.h"

#include <algorithm>
#include <string_view>

#include "text/Utf8Text.h"

GameFields GameFieldsInUtf8(const GameEntry& game) {
  const std::string_view fields[] = {game.statement, game.teams.first.View(),
                                     game.teams.second.View(), game.score.View(),
                                     WinningTeam(game).View()};
  const bool utf8 = std::all_of(std::begin(fields), std::end(fields), IsValidUtf8);
  const auto text = [utf8](std::string_view bytes) {
    return utf8 ? std::string(bytes) : Windows1252ToUtf8(bytes);
  };
  return {text(fields[0]), text(fields[1]), text(fields[2]), text(fields[3]), text(fields[4])};
}
