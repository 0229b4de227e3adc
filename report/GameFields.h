#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/GameEntry.h"

// The texts of a game that come from the document, as its bytes, and whether they read as UTF-8.
// That is decided once for the game, by the rule of text/Utf8Text.h over all of them: a team
// name, a piece of the statement, then reads as the statement does even where its own bytes would
// pass as UTF-8 alone, and a mixed document's game shows one reading throughout.
struct GameFields {
  std::string_view statement;
  std::string_view firstTeam;
  std::string_view secondTeam;
  std::string_view score;
  std::string_view winner;  // empty for a draw
  // The explanation's texts, only when asked for; they weigh in the decision then too.
  std::string_view rule;
  std::string_view keyWord;
  std::string_view subject;
  std::string_view opponent;
  // The readings that lost; they do not weigh in the decision, each reads as LostInUtf8 says.
  std::span<const LostExplanation> lost;
  bool utf8 = true;
};

GameFields FieldsOf(const GameEntry& game, bool explain = false);

// `bytes` in UTF-8: themselves when `utf8`, otherwise each read as Windows-1252 into `room`, whose
// room is kept from one field to the next.
std::string_view InUtf8(std::string_view bytes, bool utf8, std::string& room);

// Whether a reading that lost reads as UTF-8: as its game does, unless its own texts would not
// pass (a side found outside the statement printed).
bool LostInUtf8(const LostExplanation& lost, bool gameUtf8);

// A reading that lost as the text and CSV reports show it, its texts as `utf8` says:
// `draw-verb (priority), key word "drew", subject Ardens, opponent Oxley`.
void AppendLostReading(std::string& out, const LostExplanation& lost, bool utf8);
