#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/GameAnalysis.h"
#include "engine/Messages.h"
#include "engine/StopWordList.h"
#include "text/CString.h"
#include "text/CStringArray.h"

// The analysis as the main dialog runs it: the stop-word list it loads as it opens, and the
// report for its result box. It shows nothing itself; it tells the dialog what to show.
class CResultorEngine {
 public:
  // What ProcessDocument asks of the dialog.
  struct DocumentResult {
    int returned = 0;         // 1 when the report was made; 0 for an empty path or a failure
    bool setsResult = false;  // false only for an empty path, which leaves the result box alone
    CString resultText;       // the report, "Sorry, no info could be found." or, after a failure,
                              // the empty text
    std::optional<Message> failure;
  };

  // Analyses the document at `path`. An empty path does nothing.
  DocumentResult ProcessDocument(CString path) const;

  // The games of the document at `path`, each to `onGame` as it is made, and how far the
  // analysis has come; the failure when the document could not be read or analysed. Safe on
  // any thread while the list stays as loaded.
  std::optional<Message> AnalyseDocument(const CString& path, const GameAnalysis::GameSink& onGame,
                                         const GameAnalysis::ProgressSink& onProgress) const {
    return m_analysis.AnalyseDocument(path, onGame, onProgress);
  }

  // Loads "stopwords.dat" from the folder of `executablePath` (empty: the platform could not
  // tell it), once; returns the messages the user is to see, in order.
  std::vector<Message> LoadStopWords(const CString& executablePath);

  // Each returns 1 and fills its out-argument on success, 0 (out-argument untouched) otherwise.
  int ExtractScore(std::string_view statement, CString& score) const;
  int ExtractTeams(std::string_view statement, CString& teams, CString score) const;
  int CountSpaces(CString text) const;
  CString DecideWinner(CString score, CString teams) const;

  const CStringArray& StopWords() const { return m_stopWords; }

 private:
  CStringArray m_stopWords;  // as loaded; the analysis is made from it
  GameAnalysis m_analysis;
};
