#include "text/RegEx.h"

#include <atomic>
#include <boost/regex.hpp>
#include <locale>

namespace {

std::atomic<int> g_referenceRuleScopes{0};

}  // namespace

struct RegEx::Compiled {
  boost::regex expression;

  Compiled(const char* pattern, bool caseFolding) {
    // Digits and white space are those of the classic locale, independent of the user's settings.
    expression.imbue(std::locale::classic());
    expression.assign(pattern,
                      caseFolding ? boost::regex::perl | boost::regex::icase : boost::regex::perl);
  }

  // Boost offers leftmost-longest as match_posix. It reports its work bound (and an exhausted
  // backtracking stack) as a plain std::runtime_error, not as a regex_error; in a search nothing
  // else raises one.
  std::vector<std::string_view> AllMatches(std::string_view text) const {
    std::vector<std::string_view> matches;
    try {
      for (boost::cregex_iterator
               it(text.data(), text.data() + text.size(), expression, boost::match_posix),
           end;
           it != end; ++it) {
        matches.emplace_back((*it)[0].first, static_cast<std::size_t>((*it)[0].length()));
      }
    } catch (const std::runtime_error&) {
      throw RegExWorkLimitExceeded();
    }
    return matches;
  }
};

RegEx::RegEx(const Pattern& pattern) {
  if (g_referenceRuleScopes.load() == 0) {
    m_scanner = pattern.scanner;
  } else {
    m_compiled = std::make_unique<const Compiled>(pattern.text, false);
  }
}

RegEx::RegEx(const char* pattern, bool caseFolding)
    : m_compiled(std::make_unique<const Compiled>(pattern, caseFolding)) {}

RegEx::~RegEx() = default;

void RegEx::ForEachMatch(std::string_view text,
                         const std::function<void(std::string_view)>& onMatch) const {
  if (m_compiled) {
    for (const std::string_view match : m_compiled->AllMatches(text)) onMatch(match);
    return;
  }
  MatchSpan match;
  for (std::size_t from = 0; from < text.size() && m_scanner(text, from, match); from = match.end) {
    onMatch(text.substr(match.begin, match.end - match.begin));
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

RegEx::ReferenceRuleScope::ReferenceRuleScope() { ++g_referenceRuleScopes; }
RegEx::ReferenceRuleScope::~ReferenceRuleScope() { --g_referenceRuleScopes; }
