/*
 * Gathers a game's texts as views and decides once whether all of them are valid UTF-8. Printers
 * then pass each field through InUtf8 with that one answer, getting either the bytes themselves or
 * their Windows-1252 reading. Readings that lost are decided apart by LostInUtf8.
 */
#include "report/GameFields.h"

#include <algorithm>

#include "text/Utf8Text.h"

GameFields FieldsOf(const GameEntry& game, bool explain) {
  const GameExplanation& explanation = game.explanation;
  GameFields fields;
  fields.statement = game.statement;
  fields.firstTeam = game.teams.first.View();
  fields.secondTeam = game.teams.second.View();
  fields.score = game.score.View();
  fields.winner = WinningTeam(game).View();
  if (explain) {
    fields.rule = explanation.rule;
    fields.keyWord = explanation.keyWord;
    fields.subject = explanation.subject;
    fields.opponent = explanation.opponent;
    fields.lost = explanation.lost;
  }
  // Unexplained, the explanation's fields stay empty and so pass the check; the lost readings are
  // left out of it.
  const std::string_view all[] = {fields.statement, fields.firstTeam, fields.secondTeam,
                                  fields.score,     fields.winner,    fields.rule,
                                  fields.keyWord,   fields.subject,   fields.opponent};
  fields.utf8 = std::all_of(std::begin(all), std::end(all), IsValidUtf8);
  return fields;
}

std::string_view InUtf8(std::string_view bytes, bool utf8, std::string& room) {
  if (utf8) return bytes;
  // The view returned points into room, so the next call with the same room overwrites it; each
  // result must be used before then.
  room.clear();
  AppendWindows1252AsUtf8(room, bytes);
  return room;
}

bool LostInUtf8(const LostExplanation& lost, bool gameUtf8) {
  const std::string_view all[] = {lost.rule, lost.keyWord, lost.subject, lost.opponent};
  return gameUtf8 && std::all_of(std::begin(all), std::end(all), IsValidUtf8);
}

void AppendLostReading(std::string& out, const LostExplanation& lost, bool utf8) {
  std::string room;
  out += InUtf8(lost.rule, utf8, room);
  out += " (";
  out += lost.decidedBy;
  out += "), key word \"";
  out += InUtf8(lost.keyWord, utf8, room);
  out += "\", subject ";
  out += InUtf8(lost.subject, utf8, room);
  out += ", opponent ";
  out += InUtf8(lost.opponent, utf8, room);
}
