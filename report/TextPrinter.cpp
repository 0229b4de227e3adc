#include "report/TextPrinter.h"

#include <memory>

#include "report/GamePrinter.h"

CString WinnerLine(GameOutcome outcome, const CString& winner) {
  return "Winner: " + (outcome == GameOutcome::Draw ? CString("Dogfall") : winner);
}

CString ExplanationLine(const GameExplanation& explanation) {
  CString line("Rule: ");
  for (const std::string_view piece :
       {explanation.rule, std::string_view(", key word \""), explanation.keyWord,
        std::string_view("\", subject "), explanation.subject, std::string_view(", opponent "),
        explanation.opponent}) {
    line.Append(piece.data(), piece.size());
  }
  return line;
}

void AppendReportEntry(CString& report, const GameEntry& game, bool explain) {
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
  report += "\r\n";
  if (explain && !game.explanation.rule.empty()) {
    report += ExplanationLine(game.explanation);
    report += "\r\n";
  }
  report += "\r\n";
}

namespace {

// The report exactly as the dialog shows it, each document's under a "==> PATH <==" line when
// there are `several`.
class TextPrinter : public GamePrinter {
 public:
  TextPrinter(bool several, bool explain) : m_several(several), m_explain(explain) {}

  void BeginDocument(std::string& out, std::string_view document) const override {
    if (!m_several) return;
    out += "==> ";
    out += document;
    out += " <==\r\n";
  }
  void Game(std::string& out, std::string_view, const GameEntry& game) const override {
    thread_local CString text;  // its room is kept from one game to the next
    text.Delete(0, text.GetLength());
    AppendReportEntry(text, game, m_explain);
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
  bool m_explain;
};

}  // namespace

std::unique_ptr<GamePrinter> MakeTextPrinter(bool several, bool explain) {
  return std::make_unique<TextPrinter>(several, explain);
}
