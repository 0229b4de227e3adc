#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "report/GameFields.h"
#include "report/GamePrinter.h"
#include "text/Utf8Text.h"

namespace {

// A JSON object a game, one a line; explained, with the rule, its key word and the sides it
// weighed after the winner, null for a game without them.
class JsonLinesPrinter : public GamePrinter {
 public:
  explicit JsonLinesPrinter(bool explain) : m_explain(explain) {}

  void Game(std::string& out, std::string_view document, const GameEntry& game) const override {
    GameFields fields = GameFieldsInUtf8(game, m_explain);
    nlohmann::ordered_json object;
    object["document"] = ToUtf8(document);  // a file name, not the document's bytes
    object["statement"] = std::move(fields.statement);
    object["team1"] = std::move(fields.firstTeam);
    object["team2"] = std::move(fields.secondTeam);
    object["score"] = std::move(fields.score);
    if (game.outcome == GameOutcome::Draw) {
      object["winner"] = nullptr;
    } else {
      object["winner"] = std::move(fields.winner);
    }
    if (m_explain) {
      const bool explained = !game.explanation.rule.empty();
      for (auto& [key, value] :
           {std::pair{"rule", &fields.rule}, std::pair{"keyword", &fields.keyWord},
            std::pair{"subject", &fields.subject}, std::pair{"opponent", &fields.opponent}}) {
        object[key] = explained ? nlohmann::ordered_json(std::move(*value)) : nullptr;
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
