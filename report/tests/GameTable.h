#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameEntry.h"
#include "engine/Messages.h"
#include "report/GamePrinter.h"

// One table of documents that every printer is tested on: games of each outcome, text that
// needs quoting or is not UTF-8, a document without games and one that failed.
struct TableDocument {
  std::string name;
  std::vector<GameEntry> games;
  std::optional<Message> failure;
};

inline GameEntry Game(std::string_view statement, const char* first, const char* second,
                      const char* score, GameOutcome outcome) {
  GameEntry game{statement, {first, second}, score, outcome, CString(), {}};
  if (outcome == GameOutcome::FirstTeamWon) game.winner = first;
  if (outcome == GameOutcome::SecondTeamWon) game.winner = second;
  return game;
}

inline const std::vector<TableDocument>& GameTable() {
  static const std::vector<TableDocument> table = {
      {"week1.txt",
       {Game("Leeds 2-1 Hull", "Leeds", "Hull", "2-1", GameOutcome::FirstTeamWon),
        Game(" York 0-0 Bury", "York", "Bury", "0-0", GameOutcome::Draw)},
       std::nullopt},
      {"odd, \"names\".txt",
       {Game("Cr\xE8me 1 - 3 Hull, \"away\"", "Cr\xE8me", "Hull, \"away\"", "1 - 3",
             GameOutcome::SecondTeamWon)},
       std::nullopt},
      {"quiet.txt", {}, std::nullopt},
      {"missing",
       {},
       Message{"The file missing could not be opened for reading", "File Open Failed",
               MessageIcon::Error}},
  };
  return table;
}

// What `printer` writes for `documents`, as a program that prints them in order would call it.
inline std::string Print(const GamePrinter& printer,
                         const std::vector<TableDocument>& documents = GameTable()) {
  std::string out;
  printer.Begin(out);
  for (const TableDocument& document : documents) {
    printer.BeginDocument(out, document.name);
    if (!document.failure) {
      for (const GameEntry& game : document.games) printer.Game(out, document.name, game);
    }
    printer.EndDocument(out, document.name, document.failure ? 0 : int(document.games.size()),
                        document.failure ? &*document.failure : nullptr);
  }
  return out;
}
