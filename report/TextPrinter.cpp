#include "report/TextPrinter.h"

#include <memory>
#include <string_view>

#include "report/GamePrinter.h"

namespace {

std::string_view WinnerOf(GameOutcome outcome, const CString& winner) {
  return outcome == GameOutcome::Draw ? std::string_view("Dogfall") : winner.View();
}

}  // namespace

CString WinnerLine(GameOutcome outcome, const CString& winner) {
  const std::string_view name = WinnerOf(outcome, winner);
  return CString("Winner: ").Append(name.data(), name.size());
}

void AppendReportEntry(std::string& report, const GameEntry& game, bool explain) {
  // Each entry is a few pieces long; one append a piece.
  for (const std::string_view piece :
       {std::string_view("Related Statement: "), game.statement, std::string_view("\r\nTeams: "),
        game.teams.first.View(), std::string_view(" vs "), game.teams.second.View(),
        std::string_view("\r\nScore: "), game.score.View(), std::string_view("\r\nWinner: "),
        WinnerOf(game.outcome, game.winner), std::string_view("\r\n")}) {
    report += piece;
  }
  if (explain && !game.explanation.rule.empty()) {
    const GameExplanation& explanation = game.explanation;
    for (const std::string_view piece :
         {std::string_view("Rule: "), explanation.rule, std::string_view(", key word \""),
          explanation.keyWord, std::string_view("\", subject "), explanation.subject,
          std::string_view(", opponent "), explanation.opponent, std::string_view("\r\n")}) {
      report += piece;
    }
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
    AppendReportEntry(out, game, m_explain);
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
