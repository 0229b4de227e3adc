#pragma once

#include <string>

#include "engine/GameEntry.h"
#include "text/CString.h"

// The text of a document that gives no game.
inline constexpr char kNoInfo[] = "Sorry, no info could be found.";

// "Winner: " and the winner's name, or "Winner: Dogfall" for a draw.
CString WinnerLine(GameOutcome outcome, const CString& winner);

// Appends the game's four report lines and the empty line after them, each ended by CR LF;
// with `explain`, the explanation line of a game that has one ("Rule: ", the rule's name, its
// key word in quotes, and its subject and opponent) comes before the empty line.
void AppendReportEntry(std::string& report, const GameEntry& game, bool explain = false);
