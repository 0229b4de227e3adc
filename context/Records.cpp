#include "context/Records.h"

namespace {

bool IsMarkOf(const Token& token, char mark) {
  return token.kind == Token::Kind::Mark && token.text.size() == 1 && token.text[0] == mark;
}

// Whether the token before a bracket ends a side's name: a capitalised word ("Hawks", "Heat's"),
// or an apostrophe set apart after one ("Wizards '").
bool EndsAName(const std::vector<Token>& tokens, std::size_t at) {
  const auto capitalised = [&](std::size_t i) {
    return tokens[i].kind == Token::Kind::Word && tokens[i].capitalised;
  };
  if (capitalised(at)) return true;
  return at > 0 && IsMarkOf(tokens[at], '\'') && capitalised(at - 1);
}

bool IsRecordAt(const std::vector<Token>& tokens, std::size_t open) {
  return open > 0 && open + 2 < tokens.size() && IsMarkOf(tokens[open], '(') &&
         tokens[open + 1].kind == Token::Kind::Score && !IsSetLine(tokens[open + 1].text) &&
         IsMarkOf(tokens[open + 2], ')') && EndsAName(tokens, open - 1);
}

}  // namespace

void DropRecordsAfterSides(std::vector<Token>& tokens) {
  // Most sentences hold no record: nothing moves before the first.
  std::size_t kept = 0;
  while (kept < tokens.size() && !IsRecordAt(tokens, kept)) ++kept;
  for (std::size_t i = kept; i < tokens.size();) {
    if (IsRecordAt(tokens, i)) {
      i += 3;
      continue;
    }
    tokens[kept++] = tokens[i++];
  }
  tokens.resize(kept);
}
