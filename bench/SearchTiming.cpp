// resultor-search-timing: times the parts of one analysis on a document, each several times,
// and prints the median seconds of each as "name seconds" lines. "search" is the statement
// search alone over the document text, the figure that the benchmark sets beside grep; "print"
// is the text report of the games found, into one buffer.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/MedianSeconds.h"
#include "engine/ClauseAnalysis.h"
#include "engine/StopWordList.h"
#include "report/Formats.h"
#include "text/Patterns.h"
#include "text/RegEx.h"
#include "text/StdioFile.h"

namespace {

constexpr char kUsage[] =
    "usage: resultor-search-timing [--repeat N] [--stopwords FILE] DOCUMENT\n";

CString ReadText(const char* path) {
  CStdioFile file;
  if (!file.Open(path)) {
    std::fprintf(stderr, "cannot open %s\n", path);
    std::exit(1);
  }
  CString text;
  text.Preallocate(static_cast<int>(std::min(file.GetLength() + 1, 1ll << 30)));
  file.ReadText(text);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 5;
  const char* stopWords = nullptr;
  const char* document = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--stopwords") == 0 && i + 1 < argc) {
      stopWords = argv[++i];
    } else if (!document && argv[i][0] != '-') {
      document = argv[i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (!document) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  LoadedStopWords loaded;
  if (stopWords) loaded = LoadStopWordFile(stopWords);
  for (const Message& message : loaded.messages)
    std::fprintf(stderr, "%s\n", message.text.GetString());
  const ClauseAnalysis analysis(loaded.words);

  CString text;
  std::printf("read %.6f\n", MedianSeconds(repeat, [&] { text = ReadText(document); }));

  std::vector<std::string_view> statements;
  std::printf("search %.6f\n", MedianSeconds(repeat, [&] {
                statements.clear();
                RegEx(kStatementPattern).ForEachMatch(text.View(), [&](std::string_view match) {
                  statements.push_back(match);
                });
              }));

  // The per-statement steps, in the order and under the conditions of a real analysis.
  std::vector<CString> scores(statements.size());
  std::printf("score %.6f\n", MedianSeconds(repeat, [&] {
                for (std::size_t i = 0; i < statements.size(); ++i) {
                  scores[i].Empty();
                  analysis.FindScore(statements[i], scores[i]);
                }
              }));
  std::vector<TeamNames> teams(statements.size());
  // As a reader of a document keeps it, from one statement to the next.
  TeamScratch scratch;
  std::printf("teams %.6f\n", MedianSeconds(repeat, [&] {
                for (std::size_t i = 0; i < statements.size(); ++i) {
                  teams[i] = TeamNames();
                  if (!scores[i].IsEmpty())
                    analysis.FindTeams(statements[i], teams[i], scores[i], scratch);
                }
              }));
  CString teamsText;
  CString winner;
  std::printf("winner %.6f\n", MedianSeconds(repeat, [&] {
                for (std::size_t i = 0; i < statements.size(); ++i) {
                  if (!teams[i].first.IsEmpty()) {
                    AssignTeamsText(teamsText, teams[i]);
                    AssignWinnerName(winner, teamsText, ClauseAnalysis::OutcomeOf(scores[i]));
                  }
                }
              }));

  std::vector<GameEntry> games;
  analysis.ReadText(text.View(), [&](const GameEntry& game) { games.push_back(game); }, {});
  const auto printer = MakePrinter("text", false);
  std::string report;
  std::printf("print %.6f\n", MedianSeconds(repeat, [&] {
                report.clear();
                printer->BeginDocument(report, document);
                for (const GameEntry& game : games) printer->Game(report, document, game);
                printer->EndDocument(report, document, static_cast<int>(games.size()), nullptr);
              }));
  std::printf("statements %zu\n", statements.size());
  std::printf("games %zu\n", games.size());
  return 0;
}
