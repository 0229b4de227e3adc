#pragma once

#include <string>
#include <string_view>

#include "engine/GameEntry.h"
#include "engine/Messages.h"

// How the games of the documents are printed. Each call appends to `out`; a document's calls
// come in the order BeginDocument, Game for each game, EndDocument.
class GamePrinter {
 public:
  virtual ~GamePrinter() = default;

  // Before the first document.
  virtual void Begin(std::string& /*out*/) const {}
  virtual void BeginDocument(std::string& /*out*/, std::string_view /*document*/) const {}
  virtual void Game(std::string& out, std::string_view document, const GameEntry& game) const = 0;
  // `games` is how many the document gave; `failure` is set when it could not be analysed, and
  // then what was printed of it since BeginDocument has been thrown away.
  virtual void EndDocument(std::string& /*out*/, std::string_view /*document*/, int /*games*/,
                           const Message* /*failure*/) const {}
  // Before EndDocument, for a document that failed once some of its games had been written: a
  // line that says its report is incomplete, in the format's own form, so that a reader that
  // has the games already knows that some are missing.
  virtual void Incomplete(std::string& out, std::string_view document) const = 0;
};

// What the line of an incomplete report says.
inline constexpr std::string_view kIncompleteReportText =
    "The report of this document is incomplete.";
