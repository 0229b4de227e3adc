#include "engine/GameAnalysis.h"

#include <new>
#include <stdexcept>
#include <utility>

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

Message Failure(CString text, CString caption = CString()) {
  return {std::move(text), std::move(caption), MessageIcon::Error};
}

}  // namespace

GameAnalysis::GameAnalysis(const CStringArray& stopWords) : m_stopWordFilter(stopWords) {}

std::optional<Message> GameAnalysis::AnalyseDocument(const CString& path, const GameSink& onGame,
                                                     const ProgressSink& onProgress) const {
  return Analyse(path, false, onGame, onProgress);
}

std::optional<Message> GameAnalysis::AnalyseStandardInput(const CString& name,
                                                          const GameSink& onGame) const {
  return Analyse(name, true, onGame, ProgressSink());
}

std::optional<Message> GameAnalysis::Analyse(const CString& path, bool standardInput,
                                             const GameSink& onGame,
                                             const ProgressSink& onProgress) const {
  try {
    const CString text = ReadDocument(path, standardInput);
    const std::string_view view = text.View();
    const auto total = static_cast<long long>(view.size());
    if (onProgress) onProgress(0, total);
    GameEntry entry;
    RegEx(kStatementPattern).ForEachMatch(view, [&](std::string_view statement) {
      if (AnalyseStatement(statement, entry)) onGame(entry);
      if (onProgress) onProgress(statement.data() + statement.size() - view.data(), total);
    });
    return std::nullopt;
  } catch (const CFileException&) {
    return Failure(CannotOpenFileText(path), kFileOpenFailedCaption);
  } catch (const std::length_error&) {
    return Failure(TooLargeText(path));
  } catch (const RegExWorkLimitExceeded&) {
    return Failure(TooComplexText(path));
  } catch (const std::bad_alloc&) {
    // The text is gone by now, which leaves room for the message.
    return Failure(NotEnoughMemoryText(path));
  }
}

// Score, then teams, then winner; a statement that lacks a score or two teams yields no game.
bool GameAnalysis::AnalyseStatement(std::string_view statement, GameEntry& entry) const {
  entry.statement = statement;
  entry.score = CString();
  entry.teams = TeamNames();
  if (!FindScore(statement, entry.score)) return false;
  if (!FindTeams(statement, entry.teams, entry.score)) return false;
  entry.outcome = OutcomeOf(entry.score);
  entry.winner = WinnerName(TeamsText(entry.teams), entry.outcome);
  return true;
}
