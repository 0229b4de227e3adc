/*
 * Parses a grounds file line by line into a GroundTable that maps each ground to its home side,
 * and answers lookups by ground. ReadGrounds fills the table's private map directly as a friend.
 * The first bad line returns an empty table with that line's number and reason, so grounds already
 * read are dropped.
 */
#include "context/Grounds.h"

#include "text/CharacterClass.h"

namespace {

// A name of words one space apart, with no comma or colon in it.
bool IsName(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ',' || name[i] == ':' || (IsSpace(name[i]) && name[i] != ' ')) return false;
    // A leading space was refused above, so index 0 is never a space and name[i - 1] stays in
    // range.
    if (name[i] == ' ' && name[i - 1] == ' ') return false;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> GroundTable::HomeSideOf(std::string_view ground) const {
  const auto found = m_homeOf.find(ground);
  if (found == m_homeOf.end()) return std::nullopt;
  return found->second;
}

GroundsRead ReadGrounds(std::string_view text) {
  GroundsRead read;
  const auto refuse = [](std::size_t line, std::string why) {
    return GroundsRead{{}, WordListFault{line, std::move(why)}};
  };
  for (std::size_t number = 1; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // A last line with no newline takes the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos) {
      return refuse(number, "a line is \"Side: Ground, Other Ground\"");
    }
    const std::string_view side = line.substr(0, colon);
    if (!IsName(side)) return refuse(number, "the side is a name of words one space apart");
    for (const std::string_view ground : FormsOf(line.substr(colon + 2))) {
      if (!IsName(ground)) return refuse(number, "a ground is a name of words one space apart");
      // emplace keeps the first side and reports false for a ground already seen on any earlier
      // line.
      if (!read.grounds.m_homeOf.emplace(ground, side).second) {
        return refuse(number, "the ground \"" + std::string(ground) + "\" is given twice");
      }
    }
  }
  return read;
}
