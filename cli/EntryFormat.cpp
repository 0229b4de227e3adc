/*
 * Turns game entries into the command's three output formats, each an EntryFormat whose calls
 * append to a caller's string. MakeEntryFormat picks one by name. Text leaves the entry itself to
 * AppendReportEntry and adds only the document headers and the line for an empty document. Jsonl
 * and csv write one record a game, with the winner taken from the entry's outcome.
 */
#include "cli/EntryFormat.h"

#include <nlohmann/json.hpp>

#include "engine/TextReport.h"
#include "text/Utf8Text.h"

namespace {

class TextFormat : public EntryFormat {
 public:
  explicit TextFormat(bool several) : m_several(several) {}

  // Only with several documents does each get a header, so a single document's output is the bare
  // report.
  void BeginDocument(std::string& out, std::string_view document) const override {
    if (!m_several) return;
    out += "==> ";
    out += document;
    out += " <==\r\n";
  }
  void Entry(std::string& out, std::string_view, const GameEntry& entry) const override {
    thread_local CString text;  // its room is kept from one entry to the next
    // Cleared rather than replaced, so the kept room is reused; thread_local keeps threads
    // printing at once from sharing one buffer.
    text.Delete(0, text.GetLength());
    AppendReportEntry(text, entry);
    out += text.View();
  }
  // A failed document gets no kNoInfo line. With several documents an empty one ends kNoInfo, CR
  // LF, CR LF, the last leaving a blank line before the next header; a single empty one ends with
  // kNoInfo and no line end.
  void EndDocument(std::string& out, int entries, bool failed) const override {
    if (!failed && entries == 0) {
      out += kNoInfo;
      if (m_several) out += "\r\n";  // ends the line, so that an empty line can follow
    }
    if (m_several) out += "\r\n";
  }

 private:
  bool m_several;
};

class JsonLinesFormat : public EntryFormat {
 public:
  void Entry(std::string& out, std::string_view document, const GameEntry& entry) const override {
    const CString first = entry.FirstTeam();
    const CString second = entry.SecondTeam();
    nlohmann::ordered_json game;
    game["document"] = ToUtf8(document);
    game["statement"] = ToUtf8(entry.statement);
    game["team1"] = ToUtf8(first.View());
    game["team2"] = ToUtf8(second.View());
    game["score"] = ToUtf8(entry.score.View());
    // A draw writes a JSON null winner; ordered_json keeps the keys in the order they are set
    // here.
    switch (entry.outcome) {
      case GameOutcome::FirstTeamWon:
        game["winner"] = ToUtf8(first.View());
        break;
      case GameOutcome::SecondTeamWon:
        game["winner"] = ToUtf8(second.View());
        break;
      case GameOutcome::Draw:
        game["winner"] = nullptr;
        break;
    }
    out += game.dump();
    out += '\n';
  }
};

class CsvFormat : public EntryFormat {
 public:
  void Begin(std::string& out) const override {
    out += "document,statement,team1,team2,score,winner\r\n";
  }
  void Entry(std::string& out, std::string_view document, const GameEntry& entry) const override {
    const CString first = entry.FirstTeam();
    const CString second = entry.SecondTeam();
    // A draw leaves the winner field empty.
    const std::string_view winner = entry.outcome == GameOutcome::FirstTeamWon    ? first.View()
                                    : entry.outcome == GameOutcome::SecondTeamWon ? second.View()
                                                                                  : "";
    bool firstField = true;
    for (const std::string_view field :
         {document, entry.statement, first.View(), second.View(), entry.score.View(), winner}) {
      if (!firstField) out += ',';
      firstField = false;
      AppendField(out, ToUtf8(field));
    }
    out += "\r\n";
  }

 private:
  // Quoted when it holds a comma, a quote or a line end, its quotes doubled.
  static void AppendField(std::string& out, const std::string& field) {
    // For example the field 2-1, won goes out as "2-1, won", and a field 6" goes out as "6""".
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      out += field;
      return;
    }
    out += '"';
    for (const char ch : field) {
      if (ch == '"') out += '"';
      out += ch;
    }
    out += '"';
  }
};

}  // namespace

std::unique_ptr<EntryFormat> MakeEntryFormat(std::string_view name, bool several) {
  if (name == "text") return std::make_unique<TextFormat>(several);
  if (name == "jsonl") return std::make_unique<JsonLinesFormat>();
  if (name == "csv") return std::make_unique<CsvFormat>();
  return nullptr;
}
