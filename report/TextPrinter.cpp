#include "report/TextPrinter.h"

#include <memory>

#include "report/GamePrinter.h"

CString WinnerLine(GameOutcome outcome, const CString& winner) {
  return "Winner: " + (outcome == GameOutcome::Draw ? CString("Dogfall") : winner);
}

void AppendReportEntry(CString& report, const GameEntry& game) {
  report += "Related Statement: ";
  report.Append(game.statement.data(), game.statement.size());
  report += "\r\nTeams: ";
  report += game.teams.first;
  report += " vs ";
  report += game.teams.second;
  report += "\r\nScore: ";
  report += game.score;
  report += "\r\n";
  report += WinnerLine(game.outcome, game.winner);
  report += "\r\n\r\n";
}

namespace {

// The report exactly as the dialog shows it, each document's under a "==> PATH <==" line when
// there are `several`.
class TextPrinter : public GamePrinter {
 public:
  explicit TextPrinter(bool several) : m_several(several) {}

  void BeginDocument(std::string& out, std::string_view document) const override {
    if (!m_several) return;
    out += "==> ";
    out += document;
    out += " <==\r\n";
  }
  void Game(std::string& out, std::string_view, const GameEntry& game) const override {
    thread_local CString text;  // its room is kept from one game to the next
    text.Delete(0, text.GetLength());
    AppendReportEntry(text, game);
    out += text.View();
  }
  void EndDocument(std::string& out, std::string_view, int games,
                   const Message* failure) const override {
    if (!failure && games == 0) {
      out += kNoInfo;
      if (m_several) out += "\r\n";  // ends the line, so that an empty line can follow
    }
    if (m_several) out += "\r\n";
  }

 private:
  bool m_several;
};

}  // namespace

std::unique_ptr<GamePrinter> MakeTextPrinter(bool several) {
  return std::make_unique<TextPrinter>(several);
}
