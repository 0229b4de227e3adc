#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "report/GameFields.h"
#include "report/GamePrinter.h"
#include "text/Utf8Text.h"

namespace {

// A JSON string of UTF-8 text, escaped as a compact JSON dump escapes it: the quote, the
// backslash and the control characters, the common ones by letter and the rest as \u00xx.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  const auto escaped = [](char ch) {
    return ch == '"' || ch == '\\' || static_cast<unsigned char>(ch) <= 0x1F;
  };
  for (;;) {
    const auto at =
        static_cast<std::size_t>(std::find_if(text.begin(), text.end(), escaped) - text.begin());
    out.append(text.data(), at);  // the bytes before it as they are
    if (at == text.size()) break;
    const char ch = text[at];
    text.remove_prefix(at + 1);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        char code[7];
        std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(ch));
        out += code;
      }
    }
  }
  out += '"';
}

// A JSON object a game, one a line; explained, with the rule, its key word and the sides it
// weighed after the winner, null for a game without them, and "lost": an array of the readings
// that lost, each with its rule, key word, sides and what decided against it.
class JsonLinesPrinter : public GamePrinter {
 public:
  explicit JsonLinesPrinter(bool explain) : m_explain(explain) {}

  void Game(std::string& out, std::string_view document, const GameEntry& game) const override {
    const GameFields fields = FieldsOf(game, m_explain);
    std::string room;  // for a field that is not UTF-8 only: it costs nothing otherwise
    const auto member = [&](const char* key, std::string_view text, bool present, bool utf8) {
      out += key;
      if (present) {
        AppendJsonString(out, InUtf8(text, utf8, room));
      } else {
        out += "null";
      }
    };
    // A file name, not the document's bytes: read as UTF-8 on its own.
    member("{\"document\":", document, true, IsValidUtf8(document));
    member(",\"statement\":", fields.statement, true, fields.utf8);
    member(",\"team1\":", fields.firstTeam, true, fields.utf8);
    member(",\"team2\":", fields.secondTeam, true, fields.utf8);
    member(",\"score\":", fields.score, true, fields.utf8);
    member(",\"winner\":", fields.winner, game.outcome != GameOutcome::Draw, fields.utf8);
    if (m_explain) {
      const bool explained = !game.explanation.rule.empty();
      for (const auto& [key, text] :
           {std::pair{",\"rule\":", fields.rule}, std::pair{",\"keyword\":", fields.keyWord},
            std::pair{",\"subject\":", fields.subject},
            std::pair{",\"opponent\":", fields.opponent}}) {
        member(key, text, explained, fields.utf8);
      }
      out += ",\"lost\":";
      if (explained) {
        out += '[';
        for (const LostExplanation& lost : fields.lost) {
          const bool utf8 = LostInUtf8(lost, fields.utf8);
          member(&lost == fields.lost.data() ? "{\"rule\":" : ",{\"rule\":", lost.rule, true, utf8);
          member(",\"keyword\":", lost.keyWord, true, utf8);
          member(",\"subject\":", lost.subject, true, utf8);
          member(",\"opponent\":", lost.opponent, true, utf8);
          member(",\"decided\":", lost.decidedBy, true, true);
          out += '}';
        }
        out += ']';
      } else {
        out += "null";
      }
    }
    out += "}\n";
  }
  // An object of its own: the document, and "incomplete" true.
  void Incomplete(std::string& out, std::string_view document) const override {
    out += "{\"document\":";
    std::string room;
    AppendJsonString(out, InUtf8(document, IsValidUtf8(document), room));
    out += ",\"incomplete\":true}\n";
  }

 private:
  bool m_explain;
};

}  // namespace

std::unique_ptr<GamePrinter> MakeJsonLinesPrinter(bool /*several*/, bool explain) {
  return std::make_unique<JsonLinesPrinter>(explain);
}
