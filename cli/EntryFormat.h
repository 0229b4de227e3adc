#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/GameEntry.h"

// How the game entries of the documents are printed. Each call appends to `out`; a document's
// calls come in the order BeginDocument, Entry for each game, EndDocument.
class EntryFormat {
 public:
  virtual ~EntryFormat() = default;

  // Before the first document.
  virtual void Begin(std::string& /*out*/) const {}
  virtual void BeginDocument(std::string& /*out*/, std::string_view /*document*/) const {}
  virtual void Entry(std::string& out, std::string_view document, const GameEntry& entry) const = 0;
  // `entries` is how many games the document gave; `failed` when it could not be analysed.
  virtual void EndDocument(std::string& /*out*/, int /*entries*/, bool /*failed*/) const {}
};

// "text": the report exactly as the dialog shows it, each document's under a "==> PATH <=="
// line when there are `several`. "jsonl": a JSON object a game, one a line. "csv": RFC 4180
// with a header row. Null for any other name.
std::unique_ptr<EntryFormat> MakeEntryFormat(std::string_view name, bool several);
