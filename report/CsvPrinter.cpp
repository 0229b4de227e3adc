#include <memory>

#include "report/GamePrinter.h"
#include "text/Utf8Text.h"

namespace {

// Quoted when it holds a comma, a quote or a line end, its quotes doubled.
void AppendField(std::string& out, const std::string& field) {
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

// RFC 4180 with a header row; the winner is empty for a draw.
class CsvPrinter : public GamePrinter {
 public:
  void Begin(std::string& out) const override {
    out += "document,statement,team1,team2,score,winner\r\n";
  }
  void Game(std::string& out, std::string_view document, const GameEntry& game) const override {
    bool firstField = true;
    for (const std::string_view field :
         {document, game.statement, game.teams.first.View(), game.teams.second.View(),
          game.score.View(), game.winner.View()}) {
      if (!firstField) out += ',';
      firstField = false;
      AppendField(out, ToUtf8(field));
    }
    out += "\r\n";
  }
};

}  // namespace

std::unique_ptr<GamePrinter> MakeCsvPrinter(bool /*several*/) {
  return std::make_unique<CsvPrinter>();
}
