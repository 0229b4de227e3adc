#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/GameEntry.h"
#include "engine/ResultOwner.h"
#include "text/CString.h"
#include "text/CStringArray.h"

class StopWordFilter;

// The analysis: document -> related statements -> score -> teams -> winner -> report. It holds
// the stop-word list and talks to its owner only through CResultOwner.
class CResultorEngine {
 public:
  explicit CResultorEngine(CResultOwner& owner);
  ~CResultorEngine();

  // Analyses the document at `path` and sets the owner's result text to the report, or to
  // "Sorry, no info could be found.". Returns 1 when the result was set; 0 for an empty path
  // (nothing happens) or when a failure was reported to the user and the result left empty.
  int ProcessDocument(CString path);

  // Why a document gave no report: the message for the user and its caption.
  struct Failure {
    CString text;
    CString caption;
  };
  using GameEntrySink = std::function<void(const GameEntry&)>;
  // How a document's text becomes game entries when the statement analysis below is not the
  // one wanted (the context analysis reads whole sentences). Must be safe to call from several
  // threads at once.
  using TextAnalysis = std::function<void(std::string_view text, const GameEntrySink& onEntry)>;
  // Every later analysis uses `analysis`; an empty one restores the statement analysis.
  void SetTextAnalysis(TextAnalysis analysis) { m_textAnalysis = std::move(analysis); }
  // Reads the document at `path` and hands each game entry to `onEntry` as it is made, in
  // statement order; the failure when the document could not be read or analysed. Safe to call
  // from several threads at once while the stop-word list stays unchanged.
  std::optional<Failure> AnalyseDocument(const CString& path, const GameEntrySink& onEntry) const;
  // The same for the text on standard input, which messages call `name`.
  std::optional<Failure> AnalyseStandardInput(const CString& name,
                                              const GameEntrySink& onEntry) const;

  // How loading a stop-word file ended. A file read only in part (a read error, or more than
  // 16 MiB) counts as loaded and keeps the words before that point; running out of memory
  // empties the list. Either is told to the user; a file that cannot be opened (missing, or no
  // regular file) is not.
  enum class StopWordsLoad { Loaded, NotOpened, OutOfMemory };

  // Loads "stopwords.dat" from the executable's directory; a file that cannot be opened leaves
  // the list empty.
  StopWordsLoad LoadStopWords();
  // Appends the non-empty lines of `path` to the list.
  StopWordsLoad LoadStopWordsFrom(const CString& path);

  // Each returns 1 and fills its out-argument on success, 0 (out-argument untouched) otherwise.
  int ExtractScore(std::string_view statement, CString& score) const;
  int ExtractTeams(std::string_view statement, CString& teams, CString score) const;
  int CountSpaces(CString text) const;
  CString DecideWinner(CString score, CString teams) const;
  // Which team the score makes the winner, as DecideWinner names it.
  GameOutcome DecideOutcome(CString score) const;

  CStringArray m_stopWords;

 private:
  std::optional<Failure> Analyse(const CString& path, bool standardInput,
                                 const GameEntrySink& onEntry) const;
  bool AnalyseStatement(std::string_view statement, GameEntry& entry) const;
  // The filter made from the current m_stopWords; analyses on several threads share it.
  std::shared_ptr<const StopWordFilter> StopWords() const;

  CResultOwner& m_owner;
  mutable std::mutex m_stopWordsMutex;
  mutable std::shared_ptr<const StopWordFilter> m_stopWordFilter;
  mutable unsigned long long m_stopWordFilterVersion = 0;
  TextAnalysis m_textAnalysis;
};
