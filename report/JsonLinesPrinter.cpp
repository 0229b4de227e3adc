#include <memory>
#include <nlohmann/json.hpp>

#include "report/GamePrinter.h"
#include "text/Utf8Text.h"

namespace {

// A JSON object a game, one a line; explained, with the rule, its key word and the sides it
// weighed after the winner, null for a game without them.
class JsonLinesPrinter : public GamePrinter {
 public:
  explicit JsonLinesPrinter(bool explain) : m_explain(explain) {}

  void Game(std::string& out, std::string_view document, const GameEntry& game) const override {
    nlohmann::ordered_json object;
    object["document"] = ToUtf8(document);
    object["statement"] = ToUtf8(game.statement);
    object["team1"] = ToUtf8(game.teams.first.View());
    object["team2"] = ToUtf8(game.teams.second.View());
    object["score"] = ToUtf8(game.score.View());
    if (game.outcome == GameOutcome::Draw) {
      object["winner"] = nullptr;
    } else {
      object["winner"] = ToUtf8(WinningTeam(game).View());
    }
    if (m_explain) {
      const GameExplanation& explanation = game.explanation;
      const bool explained = !explanation.rule.empty();
      for (const auto& [key, value] :
           {std::pair{"rule", explanation.rule}, std::pair{"keyword", explanation.keyWord},
            std::pair{"subject", explanation.subject},
            std::pair{"opponent", explanation.opponent}}) {
        object[key] = explained ? nlohmann::ordered_json(ToUtf8(value)) : nullptr;
      }
    }
    out += object.dump();
    out += '\n';
  }

 private:
  bool m_explain;
};

}  // namespace

std::unique_ptr<GamePrinter> MakeJsonLinesPrinter(bool /*several*/, bool explain) {
  return std::make_unique<JsonLinesPrinter>(explain);
}
