#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "report/GameFields.h"
#include "report/GamePrinter.h"
#include "text/Utf8Text.h"

namespace {

// A JSON object a game, one a line.
class JsonLinesPrinter : public GamePrinter {
 public:
  void Game(std::string& out, std::string_view document, const GameEntry& game) const override {
    GameFields fields = GameFieldsInUtf8(game);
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
    out += object.dump();
    out += '\n';
  }
};

}  // namespace

std::unique_ptr<GamePrinter> MakeJsonLinesPrinter(bool /*several*/) {
  return std::make_unique<JsonLinesPrinter>();
}
