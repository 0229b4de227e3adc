#pragma once

#include <string_view>

#include "CString.h"

// One game that a related statement reports: what a report entry shows.
struct GameEntry {
  std::string_view statement;  // into the document text, valid while the analysis runs
  CString teams;               // first team, " vs ", second team
  CString score;               // as found in the statement
  CString winnerLine;          // "Winner: " and a team, or "Winner: Dogfall"
};
