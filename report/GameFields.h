#pragma once

#include <string>

#include "engine/GameEntry.h"

// The texts of a game that come from the document, in UTF-8. Whether the bytes are UTF-8 is
// decided once for the game, by the rule of text/Utf8Text.h over all of them: a team name, a
// piece of the statement, then reads as the statement does even where its own bytes would pass
// as UTF-8 alone, and a mixed document's game shows one reading throughout.
struct GameFields {
  std::string statement;
  std::string firstTeam;
  std::string secondTeam;
  std::string score;
  std::string winner;  // empty for a draw
  // The explanation's texts, only when asked for; they weigh in the decision then too.
  std::string rule;
  std::string keyWord;
  std::string subject;
  std::string opponent;
};

GameFields GameFieldsInUtf8(const GameEntry& game, bool explain = false);
