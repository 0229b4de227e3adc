#include "tests/support/ReferenceSearch.h"

#include <boost/regex.hpp>
#include <locale>

struct ReferenceSearch::Compiled {
  boost::regex expression;
};

ReferenceSearch::ReferenceSearch(const char* pattern) {
  auto compiled = std::make_unique<Compiled>();
  compiled->expression.imbue(std::locale::classic());
  compiled->expression.assign(pattern, boost::regex::perl);
  m_compiled = std::move(compiled);
}

ReferenceSearch::~ReferenceSearch() = default;

std::vector<std::string> ReferenceSearch::AllMatches(std::string_view text) const {
  std::vector<std::string> matches;
  // Boost reports its work bound (and an exhausted backtracking stack) as a plain
  // std::runtime_error, not as a regex_error; in a search nothing else raises one.
  try {
    for (boost::cregex_iterator
             it(text.data(), text.data() + text.size(), m_compiled->expression, boost::match_posix),
         end;
         it != end; ++it) {
      matches.emplace_back((*it)[0].first, (*it)[0].second);
    }
  } catch (const std::runtime_error&) {
    throw ReferenceSearchStopped();
  }
  return matches;
}
