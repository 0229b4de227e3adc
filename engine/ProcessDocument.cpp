#include <algorithm>
#include <new>
#include <stdexcept>

#include "engine/Messages.h"
#include "engine/ResultorEngine.h"
#include "engine/TextReport.h"
#include "text/Patterns.h"
#include "text/RegEx.h"
#include "text/StdioFile.h"

namespace {

// The document's lines, each followed by one LF. A failed open is raised like a read error:
// an unreadable document must not pass for one that reports no game.
CString ReadDocument(const CString& path, bool standardInput) {
  CStdioFile file;
  const bool opened =
      standardInput ? file.OpenStandardInput(path) : file.Open(path, CStdioFile::typeText);
  if (!opened) throw CFileException(path);
  // Refused before reading, so that an oversized file costs no time and no memory. The text
  // holds an LF after the last line, which the file may lack.
  if (file.GetLength() + 1 > static_cast<long long>(CString::kMaxLength)) {
    throw std::length_error("document too large");
  }
  CString text;
  // Room for the whole file and a final LF, so that the text is never copied while it grows.
  if (file.GetLength() >= 0) text.Preallocate(static_cast<int>(file.GetLength() + 1));
  file.ReadText(text);
  file.Close();
  return text;
}

}  // namespace

int CResultorEngine::ProcessDocument(CString path) {
  if (path.IsEmpty()) return 0;
  m_owner.SetResultText(CString());
  std::optional<Failure> failure;
  try {
    CString report;
    failure =
        AnalyseDocument(path, [&](const GameEntry& entry) { AppendReportEntry(report, entry); });
    if (!failure) {
      m_owner.SetResultText(report.IsEmpty() ? CString(kNoInfo) : report);
      return 1;
    }
  } catch (const std::bad_alloc&) {
    // The report is gone by now, which leaves room for the message.
    failure = Failure{NotEnoughMemoryText(path), m_owner.GetApplicationName()};
  }
  m_owner.ShowMessage(failure->text, failure->caption, CResultOwner::MessageIcon::Error);
  return 0;
}

std::optional<CResultorEngine::Failure> CResultorEngine::AnalyseDocument(
    const CString& path, const GameEntrySink& onEntry) const {
  return Analyse(path, false, onEntry);
}

std::optional<CResultorEngine::Failure> CResultorEngine::AnalyseStandardInput(
    const CString& name, const GameEntrySink& onEntry) const {
  return Analyse(name, true, onEntry);
}

std::optional<CResultorEngine::Failure> CResultorEngine::Analyse(
    const CString& path, bool standardInput, const GameEntrySink& onEntry) const {
  try {
    const CString text = ReadDocument(path, standardInput);
    GameEntry entry;
    RegEx(kStatementPattern).ForEachMatch(text.View(), [&](std::string_view statement) {
      if (AnalyseStatement(statement, entry)) onEntry(entry);
    });
    return std::nullopt;
  } catch (const CFileException&) {
    return Failure{CannotOpenFileText(path), kFileOpenFailedCaption};
  } catch (const std::length_error&) {
    return Failure{TooLargeText(path), m_owner.GetApplicationName()};
  } catch (const std::bad_alloc&) {
    // The text is gone by now, which leaves room for the message.
    return Failure{NotEnoughMemoryText(path), m_owner.GetApplicationName()};
  }
}

// Score, then teams, then winner; a statement that lacks a score or two teams yields no entry.
bool CResultorEngine::AnalyseStatement(std::string_view statement, GameEntry& entry) const {
  entry.statement = statement;
  entry.score = CString();
  entry.teams = CString();
  if (!ExtractScore(statement, entry.score)) return false;
  if (!ExtractTeams(statement, entry.teams, entry.score)) return false;
  entry.outcome = DecideOutcome(entry.score);
  entry.winnerLine = WinnerLine(entry.teams, entry.outcome);  // as DecideWinner gives it
  return true;
}
