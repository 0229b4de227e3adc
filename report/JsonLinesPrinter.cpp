#include <memory>
#include <nlohmann/json.hpp>

#include "report/GamePrinter.h"
#include "text/Utf8Text.h"

namespace {

// A JSON object a game, one a line.
class JsonLinesPrinter : public GamePrinter {
 public:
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
      object["winner"] = ToUtf8(game.winner.View());
    }
    out += object.dump();
    out += '\n';
  }
};

}  // namespace

std::unique_ptr<GamePrinter> MakeJsonLinesPrinter(bool /*several*/) {
  return std::make_unique<JsonLinesPrinter>();
}
