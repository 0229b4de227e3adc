#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "report/GameFields.h"
#include "report/GamePrinter.h"
#include "text/Utf8Text.h"

namespace {

// Quoted when it holds a comma, a quote or a line end, its quotes doubled.
void AppendField(std::string& out, std::string_view field) {
  const auto quoted = [](char ch) { return ch == ',' || ch == '"' || ch == '\r' || ch == '\n'; };
  if (std::none_of(field.begin(), field.end(), quoted)) {
    out += field;
    return;
  }
  out += '"';
  for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos;) {
    out.append(field.data(), quote + 1);
    out += '"';
    field.remove_prefix(quote + 1);
  }
  out += field;
  out += '"';
}

// RFC 4180 with a header row; the winner is empty for a draw. Explained, five columns more:
// the rule, its key word and the sides it weighed, empty for a game without them, and the
// readings that lost, as the text report shows them, joined by "; ".
class CsvPrinter : public GamePrinter {
 public:
  explicit CsvPrinter(bool explain) : m_explain(explain) {}

  void Begin(std::string& out) const override {
    out += "document,statement,team1,team2,score,winner";
    if (m_explain) out += ",rule,keyword,subject,opponent,lost";
    out += "\r\n";
  }
  void Game(std::string& out, std::string_view document, const GameEntry& game) const override {
    const GameFields fields = FieldsOf(game, m_explain);
    std::string room;  // for a field that is not UTF-8 only: it costs nothing otherwise
    // A file name, not the document's bytes: read as UTF-8 on its own.
    AppendField(out, InUtf8(document, IsValidUtf8(document), room));
    for (const std::string_view field :
         {fields.statement, fields.firstTeam, fields.secondTeam, fields.score, fields.winner}) {
      out += ',';
      AppendField(out, InUtf8(field, fields.utf8, room));
    }
    if (m_explain) {
      for (const std::string_view field :
           {fields.rule, fields.keyWord, fields.subject, fields.opponent}) {
        out += ',';
        AppendField(out, InUtf8(field, fields.utf8, room));
      }
      room.clear();
      for (const LostExplanation& lost : fields.lost) {
        if (!room.empty()) room += "; ";
        AppendLostReading(room, lost, LostInUtf8(lost, fields.utf8));
      }
      out += ',';
      AppendField(out, room);
    }
    out += "\r\n";
  }
  // A row of the document with the text in the statement's column and the others empty.
  void Incomplete(std::string& out, std::string_view document) const override {
    std::string room;
    AppendField(out, InUtf8(document, IsValidUtf8(document), room));
    out += ',';
    AppendField(out, kIncompleteReportText);
    out += m_explain ? ",,,,,,,,,\r\n" : ",,,,\r\n";
  }

 private:
  bool m_explain;
};

}  // namespace

std::unique_ptr<GamePrinter> MakeCsvPrinter(bool /*several*/, bool explain) {
  return std::make_unique<CsvPrinter>(explain);
}
