#include "report/TextPrinter.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "report/GameFields.h"
#include "report/GamePrinter.h"

namespace {

std::string_view WinnerOf(GameOutcome outcome, const CString& winner) {
  return outcome == GameOutcome::Draw ? std::string_view("Dogfall") : winner.View();
}

// The pieces of an entry: the texts of the game, and the report's own, whose lengths are known
// when it is built, so that copying them costs no call.
std::size_t SizeOf(std::string_view piece) { return piece.size(); }
template <std::size_t N>
constexpr std::size_t SizeOf(const char (&)[N]) {
  return N - 1;
}
void Copy(char*& to, std::string_view piece) {
  std::memcpy(to, piece.data(), piece.size());
  to += piece.size();
}
template <std::size_t N>
void Copy(char*& to, const char (&piece)[N]) {
  std::memcpy(to, piece, N - 1);
  to += N - 1;
}

// Appends the pieces with one growth of `out`: an entry is a dozen short pieces. A short entry
// is put together on the stack and appended, which costs less than filling the growth first.
template <class... Pieces>
void AppendPieces(std::string& out, const Pieces&... pieces) {
  const std::size_t size = (SizeOf(pieces) + ...);
  constexpr std::size_t kShortEntry = 256;
  if (size <= kShortEntry) {
    char entry[kShortEntry];
    char* to = entry;
    (Copy(to, pieces), ...);
    out.append(entry, size);
    return;
  }
  const std::size_t at = out.size();
  out.resize(at + size);
  char* to = out.data() + at;
  (Copy(to, pieces), ...);
}

}  // namespace

CString WinnerLine(GameOutcome outcome, const CString& winner) {
  const std::string_view name = WinnerOf(outcome, winner);
  return CString("Winner: ").Append(name.data(), name.size());
}

void AppendReportEntry(std::string& report, const GameEntry& game, bool explain) {
  AppendPieces(report, "Related Statement: ", game.statement,
               "\r\nTeams: ", game.teams.first.View(), " vs ", game.teams.second.View(),
               "\r\nScore: ", game.score.View(),
               "\r\nWinner: ", WinnerOf(game.outcome, game.winner), "\r\n");
  if (explain && !game.explanation.rule.empty()) {
    const GameExplanation& explanation = game.explanation;
    AppendPieces(report, "Rule: ", explanation.rule, ", key word \"", explanation.keyWord,
                 "\", subject ", explanation.subject, ", opponent ", explanation.opponent, "\r\n");
    // The report is the document's bytes, so these are too.
    for (const LostExplanation& lost : explanation.lost) {
      report += "Lost: ";
      AppendLostReading(report, lost, true);
      report += "\r\n";
    }
  }
  AppendPieces(report, "\r\n");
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
  void Incomplete(std::string& out, std::string_view) const override {
    AppendPieces(out, kIncompleteReportText, "\r\n");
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
