#pragma once

#include "CString.h"
#include "CStringArray.h"
#include "ResultOwner.h"

// The analysis: document -> related statements -> score -> teams -> winner -> report. It holds
// the stop-word list and talks to its owner only through CResultOwner.
class CResultorEngine {
 public:
  explicit CResultorEngine(CResultOwner& owner) : m_owner(owner) {}

  // Analyses the document at `path` and sets the owner's result text to the report, or to
  // "Sorry, no info could be found.". Returns 1 when the result was set; 0 for an empty path
  // (nothing happens) or when a failure was reported to the user and the result left empty.
  int ProcessDocument(CString path);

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
  int ExtractScore(const CString& statement, CString& score) const;
  int ExtractTeams(const CString& statement, CString& teams, CString score) const;
  int CountSpaces(CString text) const;
  CString DecideWinner(CString score, CString teams) const;

  CStringArray m_stopWords;

 private:
  CString BuildReport(const CString& text) const;
  CString ReportEntry(const CString& statement) const;

  CResultOwner& m_owner;
};
