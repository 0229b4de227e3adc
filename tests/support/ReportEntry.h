#pragma once

#include <string>

// One entry of a report as the result box shows it: four CR LF lines and an empty line.
inline std::string ReportEntry(const std::string& statement, const std::string& teams,
                               const std::string& score, const std::string& winner) {
  return "Related Statement: " + statement + "\r\nTeams: " + teams + "\r\nScore: " + score +
         "\r\nWinner: " + winner + "\r\n\r\n";
}
