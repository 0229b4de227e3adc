#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ClauseAnalysis.h"
#include "engine/DocumentAnalysis.h"
#include "engine/Messages.h"
#include "text/CString.h"
#include "text/CStringArray.h"

class GamePrinter;

// What ProcessDocument touches of the main dialog: its result box, its message boxes, and the run
// it is part of, which the user may cancel.
class CResultSink {
 public:
  virtual ~CResultSink() = default;

  // The result box holds the empty text: the analysis has begun.
  virtual void Clear() = 0;
  // The report's next bytes, in order.
  virtual void Append(std::string_view bytes) = 0;
  // The one message to show; the result box keeps the empty text.
  virtual void Fail(Message message) = 0;
  // How far the analysis has come; false when the run is cancelled, which ends it at once.
  virtual bool Progress(long long done, long long total) = 0;
};

// The analysis as the main dialog runs it: the stop-word list it loads as it opens, and the
// report for its result box. It shows nothing itself; it tells the dialog what to show.
class CResultorEngine {
 public:
  // Analyses the document at `path` into `result`: the report, with "Sorry, no info could be
  // found." when it holds no game, or one message. 1 when the report was made; 0 for an empty
  // path (which does nothing), a failure or a cancelled run (whose report is left unfinished).
  // Safe on any thread while the list and the analysis stay as they are.
  int ProcessDocument(CString path, CResultSink& result) const;
  // ProcessDocument's loop for any analysis and format: the games of the document at `path`, as
  // `analysis` reads them, printed by `printer` (what it writes before, each game, and what it
  // ends the document with) into `result`; or one message. 1 when all of it was printed.
  static int PrintDocument(const DocumentAnalysis& analysis, const GamePrinter& printer,
                           CString path, CResultSink& result);
  // The analysis that ProcessDocument runs now. The clause analysis's lives only as long as the
  // engine; another is kept for as long as the pointer is.
  std::shared_ptr<const DocumentAnalysis> Analysis() const;

  // Loads "stopwords.dat" from the folder of `executablePath` (empty: the platform could not
  // tell it), once; returns the messages the user is to see, in order.
  std::vector<Message> LoadStopWords(const CString& executablePath);

  // Each returns 1 and fills its out-argument on success, 0 (out-argument untouched) otherwise.
  int ExtractScore(std::string_view statement, CString& score) const;
  int ExtractTeams(std::string_view statement, CString& teams, CString score) const;
  int CountSpaces(CString text) const;
  CString DecideWinner(CString score, CString teams) const;

  const CStringArray& StopWords() const { return m_stopWords; }

  // ProcessDocument runs `analysis` from now on instead of the clause analysis of the list.
  void UseAnalysis(std::shared_ptr<const DocumentAnalysis> analysis) {
    m_analysis = std::move(analysis);
  }

 private:
  CStringArray m_stopWords;         // as loaded; the clause analysis is made from it
  ClauseAnalysis m_clauseAnalysis;  // also ExtractScore's and ExtractTeams'
  std::shared_ptr<const DocumentAnalysis> m_analysis;  // null: the clause analysis
};
