/*
 * Collects matches as CString copies through ForEachMatch, counting each one appended.
 */
#include "text/RegEx.h"

unsigned RegEx::Grep(std::vector<CString>& matches, const CString& text) const {
  unsigned appended = 0;
  ForEachMatch(text.View(), [&](std::string_view match) {
    matches.emplace_back(match);
    ++appended;
  });
  return appended;
}
