#include "engine/StatementIndex.h"

#include <algorithm>

#include "text/SubstringSet.h"

namespace {

// Below this product of the statement's length and the texts' total length a search per text
// costs less than making the one-pass search, and its worst case stays small.
constexpr std::size_t kSearchEachLimit = 1 << 20;

int SpacesIn(std::string_view bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), ' '));
}

}  // namespace

StatementIndex::StatementIndex(std::string_view statement,
                               const std::vector<std::string_view>& texts)
    : m_statement(statement) {
  std::size_t total = 0;
  for (const std::string_view text : texts) total += text.size();
  m_firstOccurrences.reserve(texts.size());
  if (statement.size() * total <= kSearchEachLimit) {
    for (const std::string_view text : texts) {
      const std::size_t at = statement.find(text);
      m_firstOccurrences[text] = at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
  } else {
    SubstringSet set;
    std::vector<std::string_view> byId;
    for (const std::string_view text : texts) {
      if (text.empty()) {
        m_firstOccurrences[text] = 0;
      } else if (const int id = set.Add(text); id == static_cast<int>(byId.size())) {
        byId.push_back(text);
        m_firstOccurrences[text] = -1;
      }
    }
    std::vector<bool> found(byId.size(), false);
    set.Scan(statement, [&](int id, std::size_t begin) {
      if (found[id]) return;
      found[id] = true;
      m_firstOccurrences[byId[id]] = static_cast<int>(begin);
    });
  }

  m_spacesBeforeBlock.push_back(0);
  for (std::size_t block = 0; block + kBlock <= statement.size(); block += kBlock) {
    m_spacesBeforeBlock.push_back(m_spacesBeforeBlock.back() +
                                  SpacesIn(statement.substr(block, kBlock)));
  }
}

int StatementIndex::SpacesBefore(int position) const {
  const int block = position / kBlock;
  return m_spacesBeforeBlock[block] +
         SpacesIn(m_statement.substr(static_cast<std::size_t>(block) * kBlock,
                                     static_cast<std::size_t>(position % kBlock)));
}

std::string_view StatementIndex::LettersBefore(int position) const {
  const auto first =
      std::min(static_cast<std::size_t>(std::max(position - 3, 0)), m_statement.size());
  return m_statement.substr(first, 2);
}
