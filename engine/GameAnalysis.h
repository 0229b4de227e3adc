#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/GameEntry.h"
#include "engine/Messages.h"
#include "engine/StopWordFilter.h"
#include "text/CString.h"
#include "text/CStringArray.h"

// The analysis: document -> related statements -> score -> teams -> winner, one game a
// complete statement. Its stop-word list is fixed when it is made, so that any number of
// threads may analyse with it at once.
class GameAnalysis {
 public:
  explicit GameAnalysis(const CStringArray& stopWords = CStringArray());

  using GameSink = std::function<void(const GameEntry&)>;
  // How far an analysis has come: the bytes of the document text done, of all of them.
  using ProgressSink = std::function<void(long long done, long long total)>;
  // Reads the document at `path` and hands each game to `onGame` as it is made, in statement
  // order; the failure (with the error icon) when the document could not be read or analysed.
  // `onProgress`, when given, hears after each statement.
  std::optional<Message> AnalyseDocument(const CString& path, const GameSink& onGame,
                                         const ProgressSink& onProgress = {}) const;
  // The same for the text on standard input, which messages call `name`.
  std::optional<Message> AnalyseStandardInput(const CString& name, const GameSink& onGame) const;

  // Each is true and fills its out-argument on success, false (out-argument untouched) otherwise.
  bool FindScore(std::string_view statement, CString& score) const;
  bool FindTeams(std::string_view statement, TeamNames& teams, CString score) const;
  // Which team the score makes the winner.
  static GameOutcome OutcomeOf(CString score);

 private:
  std::optional<Message> Analyse(const CString& path, bool standardInput, const GameSink& onGame,
                                 const ProgressSink& onProgress) const;
  bool AnalyseStatement(std::string_view statement, GameEntry& entry) const;

  StopWordFilter m_stopWordFilter;
};
