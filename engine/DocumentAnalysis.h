#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/GameEntry.h"
#include "engine/Messages.h"
#include "engine/NamedFiles.h"
#include "text/CString.h"

// One way of finding the games in a document's text: the clause analysis, the context analysis.
// Every one is read, and its document's failures told, by the same code here. An analysis keeps
// nothing between documents, so that any number of threads may use one at once.
class DocumentAnalysis {
 public:
  using GameSink = std::function<void(const GameEntry&)>;
  // How far a reading of a text has come, in bytes of it done; false stops the reading at once.
  using TextProgress = std::function<bool(std::size_t done)>;
  // How far the analysis of a document has come: the bytes of its text done, of all of them,
  // and (0, 0) between the pieces read while the text is not yet whole; false stops it at once
  // (the user has cancelled).
  using ProgressSink = std::function<bool(long long done, long long total)>;

  virtual ~DocumentAnalysis() = default;

  // Hands each game of `text` to `onGame`, in document order. `onProgress`, when given, hears
  // after every statement or sentence and every line at least.
  virtual void ReadText(std::string_view text, const GameSink& onGame,
                        const TextProgress& onProgress) const = 0;

  // Reads the document at `path` and hands each game to `onGame` as it is made; the failure
  // (with the error icon) when the document could not be read or memory ran out. A run that
  // `onProgress` stopped ends without a failure, with the games found up to then.
  std::optional<Message> AnalyseDocument(const CString& path, const GameSink& onGame,
                                         const ProgressSink& onProgress = {},
                                         NamedFiles named = NamedFiles::RegularOnly) const;
  // The same for the text on standard input, which messages call `name`.
  std::optional<Message> AnalyseStandardInput(const CString& name, const GameSink& onGame) const;

 protected:
  DocumentAnalysis() = default;
  DocumentAnalysis(const DocumentAnalysis&) = default;
  DocumentAnalysis& operator=(const DocumentAnalysis&) = default;

 private:
  std::optional<Message> Analyse(const CString& path, bool standardInput, NamedFiles named,
                                 const GameSink& onGame, const ProgressSink& onProgress) const;
};
