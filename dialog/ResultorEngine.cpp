/*
 * Runs a document analysis for the main dialog and streams the printed report into a CResultSink.
 * PrintDocument gathers the printer's output into a block, hands it over each time it reaches
 * kBlockBytes, and ends with the document's closing text. The sink's Progress answer can cancel
 * the analysis midway. The engine also keeps the stop-word list and the clause analysis built from
 * it, which ProcessDocument runs unless UseAnalysis set another, and which answers the
 * single-statement score, team and winner queries.
 */
#include "dialog/ResultorEngine.h"

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/StopWordList.h"
#include "report/Formats.h"
#include "report/TextPrinter.h"

namespace {

// The printed games go to the result in blocks of about this size.
constexpr std::size_t kBlockBytes = 64 << 10;

}  // namespace

int CResultorEngine::ProcessDocument(CString path, CResultSink& result) const {
  // Returns before Clear, so the result box is left alone and a CReportSink stays not cleared.
  if (path.IsEmpty()) return 0;
  result.Clear();
  try {
    // PrintDocument handles its own allocation failures; this handler covers Analysis and
    // MakePrinter.
    return PrintDocument(*Analysis(), *MakePrinter("text", false), path, result);
  } catch (const std::bad_alloc&) {
    result.Fail(Message{NotEnoughMemoryText(path), CString(), MessageIcon::Error});
  }
  return 0;
}

int CResultorEngine::PrintDocument(const DocumentAnalysis& analysis, const GamePrinter& printer,
                                   CString path, CResultSink& result) {
  try {
    std::string block;
    int games = 0;
    bool cancelled = false;
    printer.Begin(block);
    printer.BeginDocument(block, path.View());
    auto failure = analysis.AnalyseDocument(
        path,
        [&](const GameEntry& game) {
          printer.Game(block, path.View(), game);
          ++games;
          // Checked after each game, so a block can pass kBlockBytes by up to one game's text, but
          // the report never sits whole in one string.
          if (block.size() < kBlockBytes) return;
          result.Append(block);
          block.clear();
        },
        [&](long long done, long long total) {
          // Recorded here because a false answer only ends AnalyseDocument; the code after it must
          // still tell a cancel from a finished run.
          cancelled = !result.Progress(done, total);
          return !cancelled;
        });
    if (failure) {
      result.Fail(std::move(*failure));
      return 0;
    }
    // A cancelled run gets neither its last partial block nor the document's ending.
    if (cancelled) return 0;
    printer.EndDocument(block, path.View(), games, nullptr);  // "Sorry" after none
    result.Append(block);
    return 1;
  } catch (const std::bad_alloc&) {
    // The report's block is gone by now, which leaves room for the message.
    result.Fail(Message{NotEnoughMemoryText(path), CString(), MessageIcon::Error});
  } catch (const std::length_error&) {
    result.Fail(Message{NotEnoughMemoryText(path), CString(), MessageIcon::Error});
  }
  return 0;
}

std::shared_ptr<const DocumentAnalysis> CResultorEngine::Analysis() const {
  if (m_analysis) return m_analysis;
  // The clause analysis lives as long as the engine: a pointer that owns nothing.
  return std::shared_ptr<const DocumentAnalysis>(std::shared_ptr<const void>(), &m_clauseAnalysis);
}

std::vector<Message> CResultorEngine::LoadStopWords(const CString& executablePath) {
  LoadedStopWords loaded = LoadStopWordsBeside(executablePath);
  // The clause analysis is built from loaded.words before they are moved into m_stopWords.
  m_clauseAnalysis = ClauseAnalysis(loaded.words);
  m_stopWords = std::move(loaded.words);
  return std::move(loaded.messages);
}

int CResultorEngine::ExtractScore(std::string_view statement, CString& score) const {
  return m_clauseAnalysis.FindScore(statement, score) ? 1 : 0;
}

int CResultorEngine::ExtractTeams(std::string_view statement, CString& teams, CString score) const {
  TeamNames names;
  if (!m_clauseAnalysis.FindTeams(statement, names, score)) return 0;
  teams = TeamsText(names);
  return 1;
}

int CResultorEngine::CountSpaces(CString text) const {
  int count = 0;
  // Each search starts one past the last hit, so every space counts, adjacent ones too: "a  b"
  // gives 2.
  for (int at = text.Find(' '); at != -1; at = text.Find(' ', at + 1)) ++count;
  return count;
}

CString CResultorEngine::DecideWinner(CString score, CString teams) const {
  const GameOutcome outcome = ClauseAnalysis::OutcomeOf(score);
  return WinnerLine(outcome, WinnerName(teams, outcome));
}
