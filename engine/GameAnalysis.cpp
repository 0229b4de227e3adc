#include "engine/GameAnalysis.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "text/Patterns.h"
#include "text/RegEx.h"
#include "text/StdioFile.h"

namespace {

constexpr long long kMaxDocumentSize = CString::kMaxLength;  // 2 GiB less one byte

// The document's lines, each followed by one LF. A failed open is raised like a read error:
// an unreadable document must not pass for one that reports no game.
CString ReadDocument(const CString& path, bool standardInput, NamedFiles named) {
  CStdioFile file;
  const unsigned flags =
      CStdioFile::typeText | (named == NamedFiles::StreamsToo ? CStdioFile::readStreams : 0u);
  const bool opened = standardInput ? file.OpenStandardInput(path) : file.Open(path, flags);
  if (!opened) throw CFileException(path);
  // Refused before reading, so that an oversized file costs no time and no memory; a pipe, whose
  // size is not known, and a file that grows meet the read limit instead.
  if (file.GetLength() > kMaxDocumentSize) throw std::length_error("document too large");
  file.SetReadLimit(kMaxDocumentSize);
  CString text;
  // Room for the whole file and a final LF, so that the text is never copied while it grows.
  if (file.GetLength() >= 0) {
    text.Preallocate(static_cast<int>(std::min(file.GetLength() + 1, kMaxDocumentSize)));
  }
  file.ReadText(text);
  file.Close();
  return text;
}

Message Failure(CString text, CString caption = CString()) {
  return {std::move(text), std::move(caption), MessageIcon::Error};
}

}  // namespace

GameAnalysis::GameAnalysis(const CStringArray& stopWords, NamedFiles named)
    : m_stopWordFilter(stopWords), m_named(named) {}

GameAnalysis::GameAnalysis(TextAnalysis textAnalysis, NamedFiles named)
    : m_stopWordFilter(CStringArray()), m_textAnalysis(std::move(textAnalysis)), m_named(named) {}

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
    const CString text = ReadDocument(path, standardInput, m_named);
    const std::string_view view = text.View();
    const auto total = static_cast<long long>(view.size());
    if (onProgress) onProgress(0, total);
    if (m_textAnalysis) {
      m_textAnalysis(view, onGame);
      return std::nullopt;
    }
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
