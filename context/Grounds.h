#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "context/WordLists.h"

struct GroundsRead;

// Well-known grounds and the side whose home each is: a result "at Anfield" that names one side
// was against Liverpool. The data is data/context/grounds.dat, built into the programs.
class GroundTable {
 public:
  // The home side of the ground called `ground`, if it is one of the table's.
  std::optional<std::string_view> HomeSideOf(std::string_view ground) const;
  std::size_t Size() const { return m_homeOf.size(); }

 private:
  friend GroundsRead ReadGrounds(std::string_view text);
  std::unordered_map<std::string, std::string, WordLists::Hash, std::equal_to<>> m_homeOf;
};

struct GroundsRead {
  GroundTable grounds;  // empty when the file was refused
  std::optional<WordListFault> fault;
};

// Reads a grounds file: each line "Side: Ground, Other Ground", a ground a name of words one
// space apart, given once in the whole file. Lines that are empty or start with '#' are
// skipped, and blanks around a line are not part of it. The first fault by line refuses the
// whole file.
GroundsRead ReadGrounds(std::string_view text);
