#pragma once

#include <optional>
#include <string_view>

#include "context/Grounds.h"
#include "context/WordLists.h"

// The words the rules read a sentence by. Each list is small and closed, and is data: a section
// of data/context/en.dat, built into the programs. Team names are not here but in the side
// list.
namespace vocabulary {

// The English lists, read once, on first use. The tests hold the built-in file to the loader's
// rules, so it always loads whole.
const WordLists& English();

// The grounds of data/context/grounds.dat, read once, on first use; the tests hold the built-in
// file to the loader's rules.
const GroundTable& Grounds();

// Grounds known by their name alone ("Anfield", "Old Trafford", "Wimbledon").
bool IsGround(std::string_view name);
// The side whose home the ground `name` is: Liverpool for "Anfield".
std::optional<std::string_view> HomeSideOf(std::string_view name);
// "Mr", "St": a full stop after it ends no sentence.
bool IsTitle(std::string_view word);

}  // namespace vocabulary
