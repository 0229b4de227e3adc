/*
 * Builds one report entry by appending the statement, teams, score and winner line, in a fixed
 * layout.
 */
#include "engine/TextReport.h"

void AppendReportEntry(CString& report, const GameEntry& entry) {
  report += "Related Statement: ";
  report.Append(entry.statement.data(), entry.statement.size());
  report += "\r\nTeams: ";
  report += entry.teams;
  report += "\r\nScore: ";
  report += entry.score;
  report += "\r\n";
  report += entry.winnerLine;
  report += "\r\n\r\n";
}
