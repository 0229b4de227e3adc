#include "text/RegEx.h"

void RegEx::ForEachMatch(std::string_view text,
                         const std::function<void(std::string_view)>& onMatch) const {
  ForEachMatchWhile(text, [&](std::string_view match) {
    onMatch(match);
    return true;
  });
}

void RegEx::ForEachMatchWhile(std::string_view text,
                              const std::function<bool(std::string_view)>& onMatch) const {
  MatchSpan match;
  for (std::size_t from = 0; from < text.size() && m_scanner(text, from, match); from = match.end) {
    if (!onMatch(text.substr(match.begin, match.end - match.begin))) return;
  }
}

unsigned RegEx::Grep(std::vector<CString>& matches, const CString& text) const {
  unsigned appended = 0;
  ForEachMatch(text.View(), [&](std::string_view match) {
    matches.emplace_back(match);
    ++appended;
  });
  return appended;
}
