/*
 * Turns one document into the dialog's result. ProcessDocument streams each game through a text
 * printer into a single report string and returns it, or the analysis's failure, inside a
 * DocumentResult. LoadStopWords rebuilds the analysis from the newly loaded list, so every later
 * call works with the list as last loaded. The extract and decide helpers wrap the analysis's
 * finders and report success as 1 or 0.
 */
#include "app/ResultorEngine.h"

#include <new>
#include <string>

#include "report/Formats.h"
#include "report/TextPrinter.h"

CResultorEngine::DocumentResult CResultorEngine::ProcessDocument(CString path) const {
  DocumentResult result;
  // An empty path returns the defaults: setsResult false, returned 0, no failure.
  if (path.IsEmpty()) return result;
  result.setsResult = true;
  try {
    const auto printer = MakePrinter("text", false);
    std::string report;
    int games = 0;
    result.failure = m_analysis.AnalyseDocument(path, [&](const GameEntry& game) {
      printer->Game(report, std::string_view(), game);
      ++games;
    });
    // The closing part, with the game count, is added only after a complete analysis. A failure
    // leaves resultText empty and returned at 0.
    if (!result.failure) {
      printer->EndDocument(report, std::string_view(), games, nullptr);
      result.resultText = CString(report);
      result.returned = 1;
    }
  } catch (const std::bad_alloc&) {
    // The report is gone by now, which leaves room for the message.
    result.resultText = CString();
    result.failure = Message{NotEnoughMemoryText(path), CString(), MessageIcon::Error};
  }
  return result;
}

std::vector<Message> CResultorEngine::LoadStopWords(const CString& executablePath) {
  LoadedStopWords loaded = LoadStopWordsBeside(executablePath);
  // The analysis is built from the words before they are moved into m_stopWords, because the move
  // leaves loaded.words unspecified.
  m_analysis = GameAnalysis(loaded.words);
  m_stopWords = std::move(loaded.words);
  return std::move(loaded.messages);
}

int CResultorEngine::ExtractScore(std::string_view statement, CString& score) const {
  return m_analysis.FindScore(statement, score) ? 1 : 0;
}

int CResultorEngine::ExtractTeams(std::string_view statement, CString& teams, CString score) const {
  TeamNames names;
  if (!m_analysis.FindTeams(statement, names, score)) return 0;
  teams = TeamsText(names);
  return 1;
}

int CResultorEngine::CountSpaces(CString text) const {
  int count = 0;
  // Each blank counts once. For example, "a  b" has blanks at 1 and 2, giving 2.
  for (int at = text.Find(' '); at != -1; at = text.Find(' ', at + 1)) ++count;
  return count;
}

CString CResultorEngine::DecideWinner(CString score, CString teams) const {
  const GameOutcome outcome = GameAnalysis::OutcomeOf(score);
  return WinnerLine(outcome, WinnerName(teams, outcome));
}
